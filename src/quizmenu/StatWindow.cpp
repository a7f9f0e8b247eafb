#include "quizmenu/StatWindow.h"

#include "core/GlobalGen.h"
#include "engine/scene/Engine.h"
#include "quizmenu/MenuQuiz.h"

namespace quizmenu {

StatWindow::StatWindow(MenuQuiz &menu)
    : menu(menu)
{
    menu.registerAction(QStringLiteral("Stat"), [this] { Stat(); });
    menu.registerAction(QStringLiteral("BackStat"), [this] { BackStat(); });
}

void StatWindow::Stat()
{
    menu.windows().open(QStringLiteral("WindowStat"));
    if (onOpen)
        onOpen();
}

void StatWindow::ChiudeFinestraStat(bool reset)
{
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
        menu.g().ApreStatistica = false;
        menu.engine().scenes().load(QStringLiteral("Main"));
        menu.play(menu.g().SuonoChiudeScena);
    }
}

void StatWindow::resetStatInterfaccia()
{
    if (onClear)
        onClear();
}

} // namespace quizmenu
