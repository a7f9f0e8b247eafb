/*
 * Paints the quiz menu's background by passing its sfondo1 widget to the theme painter.
 */
#include "quizmenu/StyleAppMenuQuiz.h"

#include "engine/scene/Controller.h"
#include "presentation/Temi.h"

namespace quizmenu {

void StyleAppMenuQuiz(const engine::Controller &screen, core::GlobalGen &g)
{
    presentation::paintBackground(g, screen.find(QStringLiteral("sfondo1")));
}

} // namespace quizmenu
