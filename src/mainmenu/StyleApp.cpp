/*
 * Copies the theme values held in the state onto the main screen's buttons and backgrounds. The
 * same AggiornaTema serves the screen's start and the registered action, so it reads everything
 * from the state and can be repeated at will. A theme must therefore be in the state before the
 * action is called.
 */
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
    const QString outer = presentation::outerButtonImage(g.StileBottoni);
    const QString inner = presentation::innerButtonImage(g.StileInternoBottoni, g.StileBottoni);
    for (const char *name : { "button5", "button6", "button7", "button8" }) {
        const engine::Widget button = menu.find(QString::fromLatin1(name));
        button.setSpriteName(outer);
        // The children are taken by position: 0 carries the inner picture, 1 and 2 take the text
        // colour. Reordering them in the scene would paint the wrong ones.
        button.child(1).setColor(g.ColoreTestoButt);
        button.child(2).setColor(g.ColoreTestoButt);
        // Without an inner picture the tile shows through.
        button.child(0).setSpriteName(inner);
        button.child(0).setActive(!inner.isEmpty());
    }
    for (const char *name : { "sfondo1", "sfondo4" })
        presentation::paintBackground(g, menu.find(QString::fromLatin1(name)));
}

} // namespace mainmenu
