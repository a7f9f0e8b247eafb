#include "mainmenu/StyleApp.h"

#include "core/GlobalGen.h"
#include "mainmenu/MenuMain.h"
#include "presentation/Temi.h"

namespace mainmenu {

StyleApp::StyleApp(MenuMain &menu)
    : menu(menu)
{
    menu.registerAction(QStringLiteral("AggiornaTema"), [this] { AggiornaTema(); });
}

void StyleApp::started()
{
    // Whatever the state holds, even when the chooser applies nothing.
    AggiornaTema();
}

void StyleApp::AggiornaTema()
{
    core::GlobalGen &g = menu.g();
    const QString esterna = presentation::immagineEsterna(g.StileBottoni);
    const QString interna = presentation::immagineInterna(g.StileInternoBottoni, g.StileBottoni);
    for (const char *name : { "button5", "button6", "button7", "button8" }) {
        const engine::Widget button = menu.find(QString::fromLatin1(name));
        button.setSpriteName(esterna);
        button.child(1).setColor(g.ColoreTestoButt);
        button.child(2).setColor(g.ColoreTestoButt);
        // Without an inner picture the tile shows through.
        button.child(0).setSpriteName(interna);
        button.child(0).setActive(!interna.isEmpty());
    }
    for (const char *name : { "sfondo1", "sfondo4" })
        presentation::dipingiSfondo(g, menu.find(QString::fromLatin1(name)));
}

} // namespace mainmenu
