#include "MainParts.h"

#include "banks/BatteryList.h"
#include "banks/NewBattery.h"
#include "mainmenu/Navigazione.h"
#include "mainmenu/PartiProvvisorie.h"
#include "mainmenu/StyleApp.h"
#include "notifications/MainScreenDelivery.h"

// A new part goes here; a part that takes over the actions of a stand-in replaces it.
std::vector<mainmenu::PartFactory> mainScreenParts()
{
    using mainmenu::parte;
    // One part a line.
    // clang-format off
    return {
        parte<mainmenu::Navigazione>(),
        parte<mainmenu::StyleApp>(),
        parte<mainmenu::ImpostazioniProvvisorie>(),
        parte<mainmenu::ContattoProvvisorio>(),
        parte<banks::BatteryList>(),
        parte<banks::NewBattery>(),
        parte<mainmenu::CruscottoProvvisorio>(),
        parte<notifications::MainScreenDelivery>(),
    };
    // clang-format on
}
