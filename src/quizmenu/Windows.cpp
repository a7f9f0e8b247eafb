/*
 * Shows and hides the menu's windows, with a count of openings per window that lets a late close
 * recognise a newer opening. close fires the animation and leaves the hiding to delayedClose,
 * started through closeLater.
 */
#include "quizmenu/Windows.h"

#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "quizmenu/MenuQuiz.h"

namespace quizmenu {

namespace {
// openings is a reference read after the wait, so the Windows object must outlive the step; window
// and atClose are held by value.
engine::Step delayedClose(engine::Widget window, int opening, const QHash<QString, int> &openings,
                          std::function<void()> atClose)
{
    co_await engine::waitSeconds(Windows::attesaChiusura);
    // Closed at count 1 and shown again, the window stands at 2, and this step leaves it alone
    // without calling atClose.
    if (openings.value(window.name()) != opening)
        co_return; // opened again meanwhile
    if (atClose)
        atClose();
    window.setActive(false);
}
} // namespace

Windows::Windows(MenuQuiz &menu)
    : menu(menu)
{
}

void Windows::show(const QString &window)
{
    const engine::Widget w = menu.find(window);
    ++openings[window];
    w.setActive(false); // one still closing opens again from the start
    w.setActive(true);
}

void Windows::open(const QString &window)
{
    show(window);
    menu.play(menu.g().SuonoApreFinestra);
}

void Windows::close(const QString &window, std::function<void()> atClose)
{
    menu.find(window).trigger(QStringLiteral("Chiudi"));
    closeLater(window, std::move(atClose));
    menu.play(menu.g().SuonoChiudeFinestra);
}

void Windows::closeLater(const QString &window, std::function<void()> atClose)
{
    menu.start(
        delayedClose(menu.find(window), openings.value(window), openings, std::move(atClose)));
}

} // namespace quizmenu
