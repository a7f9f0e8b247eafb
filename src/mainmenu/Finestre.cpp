/*
 * Opens and closes the main screen's windows by name. Closing has two parts: chiudi fires the
 * animation at once, and a coroutine hides the window after the delay. update() feeds the back key
 * to the guard, which stays disarmed from the press until such a close step re-arms it.
 */
#include "mainmenu/Finestre.h"

#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "mainmenu/MenuMain.h"

namespace mainmenu {

namespace {
// The widget and the options are taken by value because they are used after the wait, when chiudi
// has returned; the guard is a reference and must outlive the step.
engine::Step chiudeDopo(engine::Widget finestra, Finestre::Chiusura come, BackKeyGuard &guard)
{
    co_await engine::waitSeconds(Finestre::attesaChiusura);
    finestra.setActive(false);
    // Re-arming follows the hiding, so a key still held does not find this window again.
    if (come.riarmaBack)
        guard.rearm();
    if (come.poi)
        come.poi();
}
} // namespace

Finestre::Finestre(MenuMain &menu)
    : menu(menu)
{
}

void Finestre::apri(const QString &finestra)
{
    menu.find(finestra).setActive(true);
    menu.suona(menu.g().SuonoApreFinestra);
}

void Finestre::chiudi(const QString &finestra, const Chiusura &come)
{
    const engine::Widget w = menu.find(finestra);
    w.trigger(QStringLiteral("Chiudi"));
    menu.start(chiudeDopo(w, come, guard));
    if (come.suono)
        menu.suona(menu.g().SuonoChiudeFinestra);
}

bool Finestre::aperta(const QString &finestra) const
{
    return menu.find(finestra).isActive();
}

void Finestre::chiusuraSemplice(const QString &finestra)
{
    // The question-bank dialogs close silently; the battery list with its sound.
    chiudi(finestra, { .suono = !finestra.startsWith(QLatin1String("MessageBat_")) });
}

void Finestre::update()
{
    if (!menu.engine().backKey().isDown())
        return;
    guard.press([this](const QString &w) { return aperta(w); },
                [this](const QString &action) {
                    // When the hook answers false, the action is looked up in the table to find
                    // its window, which gets the plain close.
                    if (!menu.hook(action)) {
                        for (const BackKeyEntry &entry : backKeyTable())
                            if (entry.action == action)
                                chiusuraSemplice(entry.window);
                    }
                });
}

} // namespace mainmenu
