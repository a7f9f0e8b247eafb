#include "MainParts.h"

#include "banks/BatteryList.h"
#include "banks/NewBattery.h"
#include "mainmenu/ContactForm.h"
#include "mainmenu/Dashboard.h"
#include "mainmenu/Navigation.h"
#include "mainmenu/SetSkin.h"
#include "mainmenu/Settings.h"
#include "mainmenu/StyleApp.h"
#include "notifications/MainScreenDelivery.h"

// A new part goes here; a part that takes over the actions of a stand-in replaces it.
std::vector<mainmenu::PartFactory> mainScreenParts()
{
    using mainmenu::partOf;
    // One part a line.
    // clang-format off
    return {
        partOf<mainmenu::Navigation>(),
        partOf<mainmenu::StyleApp>(),
        partOf<mainmenu::Settings>(),
        partOf<mainmenu::SetSkin>(),
        partOf<mainmenu::ContactForm>(),
        partOf<banks::BatteryList>(),
        partOf<banks::NewBattery>(),
        partOf<mainmenu::Dashboard>(),
        partOf<notifications::MainScreenDelivery>(),
    };
    // clang-format on
}
