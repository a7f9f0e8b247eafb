/*
 * Opens and closes the statistics window and leaves the work inside it to filling and resetting.
 * Stat opens it and starts a fill, BackStat closes and clears it, and StatDettaglio replaces it
 * with the subject window. bind must run before the first fill, because StatFill finds its widgets
 * there.
 */
#include "quizmenu/StatWindow.h"

#include "core/GlobalGen.h"
#include "engine/scene/Engine.h"
#include "quizmenu/MenuQuiz.h"

namespace quizmenu {

StatWindow::StatWindow(MenuQuiz &menu)
    : menu(menu)
    , filling(menu)
    , resetting(menu)
{
    menu.registerAction(QStringLiteral("Stat"), [this] { Stat(); });
    menu.registerAction(QStringLiteral("BackStat"), [this] { BackStat(); });
    menu.registerAction(QStringLiteral("StatDettaglio"), [this] { StatDettaglio(); });
}

void StatWindow::bind()
{
    filling.bind();
}

void StatWindow::Stat()
{
    menu.windows().open(QStringLiteral("WindowStat"));
    menu.start(filling.CalcolaStat());
}

void StatWindow::ChiudeFinestraStat(bool reset)
{
    // reset is captured by value, as the callback can run after this method has returned.
    menu.windows().closeLater(QStringLiteral("WindowStat"), [this, reset] {
        if (reset)
            resetStatInterfaccia();
    });
}

void StatWindow::BackStat()
{
    menu.find(QStringLiteral("WindowStat")).trigger(QStringLiteral("Chiudi"));
    ChiudeFinestraStat(true);
    menu.play(menu.g().SuonoChiudeFinestra);
    if (menu.g().ApreStatistica) {
        // Lowered before the scene changes, so that the next close does not lead to Main again.
        menu.g().ApreStatistica = false;
        menu.engine().scenes().load(QStringLiteral("Main"));
        menu.play(menu.g().SuonoChiudeScena);
    }
}

void StatWindow::resetStatInterfaccia()
{
    filling.clear();
}

void StatWindow::StatDettaglio()
{
    TopicList &topics = menu.topics();
    topics.mostraStatDett(true);
    topics.mostraPercErrore(true);
    topics.abilitaSelezione(false);
    topics.StatDettAperto = true;
    // Left filled under the subject window, shown again as it was when that closes.
    ChiudeFinestraStat(false);
    menu.windows().open(QStringLiteral("WindowPerArgomento"));
    menu.find(QStringLiteral("TestoTitoloPerArg"))
        .setText(
            menu.engine().localisation().translate(QStringLiteral("statistiche per argomento")));
    // Figures already loaded are not worked out again; PezzaGrid starts in either case.
    if (!topics.statisticaDettCaricata)
        menu.start(topics.StatCalcoloDett());
    menu.start(topics.PezzaGrid());
}

} // namespace quizmenu
