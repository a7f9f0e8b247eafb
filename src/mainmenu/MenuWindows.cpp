/*
 * Opens and closes the main screen's windows and turns the back key into close actions. A close
 * triggers the animation at once, while a coroutine hides the window after the delay, then re-arms
 * the guard and runs the follow-up, each if asked. While the key is down, update() gives the guard
 * a test for open windows and a callback that runs the chosen action.
 */
#include "mainmenu/MenuWindows.h"

#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "mainmenu/MenuMain.h"

namespace mainmenu {

namespace {
// Window and options are taken by value because the coroutine outlives the call to close(), whose
// options may be a temporary. The guard is a reference and must outlive the step.
engine::Step closeAfter(engine::Widget window, MenuWindows::Closing how, BackKeyGuard &guard)
{
    co_await engine::waitSeconds(MenuWindows::closeDelay);
    window.setActive(false);
    if (how.rearmBack)
        guard.rearm();
    if (how.then)
        how.then();
}
} // namespace

MenuWindows::MenuWindows(MenuMain &menu)
    : menu(menu)
{
}

void MenuWindows::open(const QString &window)
{
    menu.find(window).setActive(true);
    menu.suona(menu.g().SuonoApreFinestra);
}

void MenuWindows::close(const QString &window, const Closing &how)
{
    const engine::Widget w = menu.find(window);
    w.trigger(QStringLiteral("Chiudi"));
    menu.start(closeAfter(w, how, guard));
    if (how.sound)
        menu.suona(menu.g().SuonoChiudeFinestra);
}

bool MenuWindows::isOpen(const QString &window) const
{
    return menu.find(window).isActive();
}

void MenuWindows::plainClose(const QString &window)
{
    // The question-bank dialogs close silently; the battery list with its sound.
    close(window, { .sound = !window.startsWith(QLatin1String("MessageBat_")) });
}

void MenuWindows::update()
{
    if (!menu.engine().backKey().isDown())
        return;
    guard.press([this](const QString &w) { return isOpen(w); },
                [this](const QString &action) {
                    if (!menu.hook(action)) {
                        for (const BackKeyEntry &entry : backKeyTable())
                            if (entry.action == action)
                                plainClose(entry.window);
                    }
                });
}

} // namespace mainmenu
