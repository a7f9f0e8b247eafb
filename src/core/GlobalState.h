#pragma once

namespace core {
class GlobalGen;
}
namespace engine {
class Engine;
}

namespace core {

// The application state of the run: the live GlobalGen, or a new one that the engine owns with
// the packaged sound clips (the application makes it before the first scene; a test that loads
// a screen first gets it here). Every screen reaches the shared state through this.
GlobalGen &globalState(engine::Engine &engine);

// Gives GlobalGen's clip fields the packaged clips.
void setSoundClips(GlobalGen &state);

} // namespace core
