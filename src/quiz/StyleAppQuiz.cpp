/*
 * Paints the background first, then recolours the picture over it only if g.Tema yields a theme
 * that has its own tint; otherwise that picture keeps its colour.
 */
#include "quiz/StyleAppQuiz.h"

#include "core/GlobalGen.h"
#include "engine/scene/Controller.h"
#include "presentation/Temi.h"

namespace quiz {

void StyleAppQuiz(const engine::Controller &screen, core::GlobalGen &g)
{
    presentation::paintBackground(g, screen.find(QStringLiteral("sfondo1")));
    const presentation::AppTheme *theme = presentation::themeAt(static_cast<int>(g.Tema));
    if (theme && theme->ministerialTint)
        screen.find(QStringLiteral("ImmagineMinisteriale")).setColor(*theme->ministerialTint);
}

} // namespace quiz
