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
    menu.finestre().apri(name);
}

void BankPart::closeDialog(const QString &name, std::function<void()> then)
{
    menu.finestre().chiudi(name, { .suono = false, .riarmaBack = true, .poi = std::move(then) });
}

void BankPart::closeLater(const QString &name)
{
    menu.start([](Widget window, mainmenu::MenuMain &m) -> engine::Step {
        co_await engine::waitSeconds(mainmenu::Finestre::attesaChiusura);
        window.setActive(false);
        m.finestre().backKey().rearm();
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
    row.find(QStringLiteral("Button")).onClick([row, onTap] { onTap(row); });
}

} // namespace banks
