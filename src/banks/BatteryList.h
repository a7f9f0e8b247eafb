#pragma once

#include "banks/BankWindows.h"
#include "engine/loop/Step.h"

#include <QString>

namespace banks {

// The batteries on the device, in the main screen's battery window: the list with the current
// battery marked, selection, and deletion confirmed twice.
class BatteryList : public BankPart {
public:
    explicit BatteryList(mainmenu::MenuMain &menu);

    QString BatDaEliminare;

private:
    void ApreBatterie();
    void BatterieEsci();
    engine::Step initBatterie();
    void SelezionaBatteria(const engine::Widget &row);
    void EliminaBatteria(const engine::Widget &row);
    engine::Step ConfermaEliminaBatteria();
    engine::Step EsegueEliminaBatteria();
};

} // namespace banks
