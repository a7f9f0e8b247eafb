#pragma once

namespace core {
class GlobalGen;
}
namespace engine {
class Controller;
}

namespace quizmenu {

// The quiz menu's painter: when the screen starts, its background (sfondo1, the one the screen
// has) takes the theme's picture and tint from the state.
void StyleAppMenuQuiz(const engine::Controller &screen, core::GlobalGen &g);

} // namespace quizmenu
