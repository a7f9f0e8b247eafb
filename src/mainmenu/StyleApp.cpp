#include "mainmenu/StyleApp.h"

#include "core/GlobalGen.h"
#include "core/Preferences.h"
#include "mainmenu/MenuMain.h"
#include "mainmenu/Temi.h"

namespace mainmenu {

StyleApp::StyleApp(MenuMain &menu)
    : menu(menu)
{
    menu.registerAction(QStringLiteral("AggiornaTema"), [this] { AggiornaTema(); });
}

void StyleApp::started()
{
    core::GlobalGen &g = menu.g();
    const int tema = core::Preferenze::getInt(core::Pref::CurTe);
    // A stored number outside the table applies nothing: the painting uses what the state holds.
    ApplicaTema(g, tema);
    AggiornaTema();
}

void StyleApp::AggiornaTema()
{
    core::GlobalGen &g = menu.g();
    const QString esterna = immagineEsterna(g.StileBottoni);
    const QString interna = immagineInterna(g.StileInternoBottoni, g.StileBottoni);
    for (const char *name : { "button5", "button6", "button7", "button8" }) {
        const engine::Widget button = menu.find(QString::fromLatin1(name));
        button.setSpriteName(esterna);
        button.child(1).setColor(g.ColoreTestoButt);
        button.child(2).setColor(g.ColoreTestoButt);
        // Without an inner picture the tile shows through.
        button.child(0).setSpriteName(interna);
        button.child(0).setActive(!interna.isEmpty());
    }
    QString sfondo = g.NomeFileSfondo;
    if (sfondo.isEmpty()) {
        g.ColoreSfondo = QColor::fromRgbF(1, 1, 1, 1);
        sfondo = QStringLiteral("Leather");
    }
    for (const char *name : { "sfondo1", "sfondo4" }) {
        const engine::Widget picture = menu.find(QString::fromLatin1(name));
        picture.setPicture(QStringLiteral("Img/Sfondi/") + sfondo);
        picture.setColor(g.ColoreSfondo);
    }
}

} // namespace mainmenu
