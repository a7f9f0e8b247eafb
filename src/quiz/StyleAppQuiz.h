#pragma once

namespace core {
class GlobalGen;
}
namespace engine {
class Controller;
}

namespace quiz {

// The quiz screen's painter: when the screen starts, its background (sfondo1, the one the screen
// has) takes the theme's picture and tint from the state, and the picture over it
// (ImmagineMinisteriale) the theme's tint where the theme has one.
void StyleAppQuiz(const engine::Controller &screen, core::GlobalGen &g);

} // namespace quiz
