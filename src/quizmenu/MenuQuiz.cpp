#include "quizmenu/MenuQuiz.h"

#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "core/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneRegistry.h"

namespace quizmenu {

MenuQuiz::MenuQuiz(engine::Engine &engine)
    : Controller(engine)
{
    action(QStringLiteral("TornaAlMenu"), [this] { TornaAlMenu(); });
}

void MenuQuiz::started()
{
    core::GlobalGen &g = core::globalState(engine());
    find(QStringLiteral("LabelBatteria"))
        .setText(core::Preferenze::getString(core::Pref::Last_Des_Concorso));
    find(QStringLiteral("Titolo"))
        .setText(g.ApreStatistica ? QStringLiteral("Statistiche") : QStringLiteral("Quiz"));
    g.ApreStatistica = false;

    const QString sfondo
        = g.NomeFileSfondo.isEmpty() ? QStringLiteral("Leather") : g.NomeFileSfondo;
    const engine::Widget picture = find(QStringLiteral("sfondo1"));
    picture.setPicture(QStringLiteral("Img/Sfondi/") + sfondo);
    picture.setColor(g.NomeFileSfondo.isEmpty() ? QColor(Qt::white) : g.ColoreSfondo);
}

void MenuQuiz::TornaAlMenu()
{
    engine().scenes().load(QStringLiteral("Main"));
}

void registerScene(engine::SceneRegistry &registry)
{
    registry.add(scenaMenuQuiz, QUrl(QStringLiteral("qrc:/quizmenu/MenuQuiz.qml")),
                 { engine::controller<MenuQuiz>() });
}

} // namespace quizmenu
