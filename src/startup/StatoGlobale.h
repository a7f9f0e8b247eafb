#pragma once

namespace core {
class GlobalGen;
}
namespace engine {
class Engine;
}

namespace startup {

// The application state of the run: the live GlobalGen, or a new one that the engine owns with
// the packaged sound clips (the application makes it before the first scene; a test that loads
// a screen first gets it here).
core::GlobalGen &statoGlobale(engine::Engine &engine);

} // namespace startup
