/*
 * Gives the battery parts their shared handling of windows and list rows, with widgets looked up
 * by name. To refill a list, call clearRows, wait for the end of the frame, add the rows, then
 * call relayoutRows.
 */
#include "banks/BankWindows.h"

#include "engine/loop/Waits.h"
#include "mainmenu/MenuMain.h"

namespace banks {

using engine::Widget;

Widget BankPart::widget(const QString &name) const
{
    return menu.find(name);
}

void BankPart::registerAction(const char *name, std::function<void()> run)
{
    menu.registerAction(QString::fromLatin1(name), std::move(run));
}

void BankPart::openWindow(const QString &name)
{
    menu.windows().open(name);
}

void BankPart::closeDialog(const QString &name, std::function<void()> then)
{
    menu.windows().close(name, { .sound = false, .rearmBack = true, .then = std::move(then) });
}

void BankPart::closeLater(const QString &name)
{
    menu.start([](Widget window, mainmenu::MenuMain &m) -> engine::Step {
        // The window and the menu are parameters because the coroutine's frame keeps those across
        // the wait; captures would be gone with the closure once the start statement ends.
        co_await engine::waitSeconds(mainmenu::MenuWindows::closeDelay);
        window.setActive(false);
        m.windows().backKey().rearm();
    }(widget(name), menu));
}

void BankPart::clearRows(const QString &grid)
{
    for (const Widget &row : widget(grid).children())
        row.destroy();
}

void BankPart::relayoutRows(const QString &grid, const QString &scrollView)
{
    const Widget list = widget(grid);
    list.reposition();
    widget(scrollView).resetScroll();
    const QList<Widget> rows = list.children();
    for (const Widget &row : rows)
        row.setActive(false);
    for (const Widget &row : rows)
        row.setActive(true);
}

void BankPart::addRow(const QString &grid, const QString &name, const QString &label,
                      std::function<void(const Widget &)> onTap)
{
    const Widget row = Widget::instantiate(widget(QStringLiteral("PrefabRiga")), widget(grid));
    row.setName(name);
    row.child(0).setText(label);
    // row and onTap are copied into the handler, which outlives this call; onTap can read the
    // row's name as its key.
    row.find(QStringLiteral("Button")).onClick([row, onTap] { onTap(row); });
}

} // namespace banks
