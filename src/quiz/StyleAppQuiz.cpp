#include "quiz/StyleAppQuiz.h"

#include "core/GlobalGen.h"
#include "engine/scene/Controller.h"
#include "presentation/Temi.h"

namespace quiz {

void StyleAppQuiz(const engine::Controller &screen, core::GlobalGen &g)
{
    presentation::dipingiSfondo(g, screen.find(QStringLiteral("sfondo1")));
    const presentation::TemaApp *tema = presentation::tema(static_cast<int>(g.Tema));
    if (tema && tema->tintaMinisteriale)
        screen.find(QStringLiteral("ImmagineMinisteriale")).setColor(*tema->tintaMinisteriale);
}

} // namespace quiz
