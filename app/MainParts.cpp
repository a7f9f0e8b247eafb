#include "MainParts.h"

#include "banks/BatteryList.h"
#include "banks/NewBattery.h"
#include "mainmenu/ContactForm.h"
#include "mainmenu/Dashboard.h"
#include "mainmenu/Navigazione.h"
#include "mainmenu/SetSkin.h"
#include "mainmenu/Settings.h"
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
        parte<mainmenu::Settings>(),
        parte<mainmenu::SetSkin>(),
        parte<mainmenu::ContactForm>(),
        parte<banks::BatteryList>(),
        parte<banks::NewBattery>(),
        parte<mainmenu::Dashboard>(),
        parte<notifications::MainScreenDelivery>(),
    };
    // clang-format on
}
