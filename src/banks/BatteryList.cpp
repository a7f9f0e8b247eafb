/*
 * Drives the battery window: it lists the batteries of the main database, makes a chosen one
 * current and deletes one after two message boxes. The constructor ties the window's named actions
 * and the boxes' OK buttons to the methods here. Each row widget carries its battery id as its
 * name, which selection, deletion and the green mark read back.
 */
#include "banks/BatteryList.h"

#include "banks/BatteryRegistry.h"
#include "banks/MainDatabase.h"
#include "banks/Texts.h"
#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "mainmenu/MenuMain.h"

namespace banks {

using engine::Widget;
using mainmenu::MessageBoxMain;

namespace {
const QColor white = QColor::fromRgbF(1, 1, 1, 1);
const QColor green = QColor::fromRgbF(0, 1, 0, 1);
} // namespace

BatteryList::BatteryList(mainmenu::MenuMain &menu)
    : BankPart(menu)
{
    registerAction("ApreBatterie", [this] { ApreBatterie(); });
    registerAction("BatterieEsci", [this] { BatterieEsci(); });
    registerAction("initBatterie", [this] { this->menu.start(initBatterie()); });
    // Deletion is a chain: OK on the first box runs ConfermaEliminaBatteria, which shows the
    // second box, and only OK on that one runs EsegueEliminaBatteria.
    menu.messageTypes().add(texts::deleteType, { mainmenu::OkAction::Box::Close, [this] {
                                                    this->menu.start(ConfermaEliminaBatteria());
                                                } });
    menu.messageTypes().add(texts::deleteAgainType, { mainmenu::OkAction::Box::Close, [this] {
                                                         this->menu.start(EsegueEliminaBatteria());
                                                     } });
}

void BatteryList::ApreBatterie()
{
    menu.hook(QStringLiteral("BackPanel"));
    openWindow(window::list);
}

void BatteryList::BatterieEsci()
{
    menu.hook(QStringLiteral("AprePanel"));
    widget(window::list).setActive(true);
    menu.windows().close(window::list);
}

// Works in three stages parted by two end-of-frame waits: the old rows are cleared, the new ones
// are built, then positions, scroll and colours are set. The current id is read only in the last
// stage, so EsegueEliminaBatteria can start this first and clear the choice straight after.
engine::Step BatteryList::initBatterie()
{
    clearRows(QStringLiteral("GridBatteria"));
    co_await engine::endOfFrame();

    const Widget grid = widget(QStringLiteral("GridBatteria"));
    grid.reposition();
    const QList<core::SCARICATI> batteries
        = readMainDatabase<QList<core::SCARICATI>>(&listedBatteries);
    for (const core::SCARICATI &battery : batteries) {
        const Widget row = Widget::instantiate(widget(QStringLiteral("PrefabBatteria")), grid);
        row.setName(battery.id_concorso);
        row.child(0).setText(battery.descrizione);
        row.find(QStringLiteral("Button")).onClick([this, row] { SelezionaBatteria(row); });
        row.find(QStringLiteral("ButtonRemove")).onClick([this, row] { EliminaBatteria(row); });
    }
    widget(QStringLiteral("NessunaBatteriaScaricata")).setActive(batteries.isEmpty());
    co_await engine::endOfFrame();

    grid.reposition();
    widget(QStringLiteral("ScrollBatteria")).resetScroll();
    const QList<Widget> rows = grid.children();
    for (const Widget &row : rows) {
        row.child(3).setColor(white);
        row.setActive(false);
    }
    for (const Widget &row : rows) {
        row.setActive(true);
        if (row.name() == menu.Last_Id_Concorso())
            row.child(3).setColor(green);
    }
}

void BatteryList::SelezionaBatteria(const Widget &row)
{
    // Id and title are copied out of the row before initBatterie clears the list. The save comes
    // before readCurrentBattery, which would otherwise find the previous choice in the
    // preferences.
    const CurrentBattery current { row.name(), row.child(0).text() };
    current.save();
    menu.readCurrentBattery();
    menu.start(initBatterie());
    BatterieEsci();
    VerificaNumeroDomande(menu.g(), current.id, menu.g().NrDomandeQuiz);
}

void BatteryList::EliminaBatteria(const Widget &row)
{
    // The id has to outlast both message boxes, which carry only their type; EsegueEliminaBatteria
    // picks it up here.
    BatDaEliminare = row.name();
    menu.messageBox().show(texts::deleteConfirmation(row.child(0).text()),
                           MessageBoxMain::Layout::TwoButtons, texts::deleteType);
}

engine::Step BatteryList::ConfermaEliminaBatteria()
{
    co_await engine::waitSeconds(0.7);
    menu.messageBox().show(texts::deleteConfirmationAgain, MessageBoxMain::Layout::TwoButtons,
                           texts::deleteAgainType, MessageBoxMain::Look::Danger);
    menu.suona(menu.g().SuonoErrore);
}

engine::Step BatteryList::EsegueEliminaBatteria()
{
    co_await engine::waitSeconds(0.7);
    const QString id = BatDaEliminare;
    deleteBatteryFile(id);
    const CurrentBattery before = CurrentBattery::load();
    readMainDatabase<bool>([&id](core::Connection &main) {
        removeRecord(main, id);
        return true;
    });
    menu.start(initBatterie());
    // An empty id and description stand for no current battery. Deleting battery B while A is
    // current skips this and leaves A chosen.
    if (id == before.id) {
        CurrentBattery().save();
        menu.readCurrentBattery();
    }
}

} // namespace banks
