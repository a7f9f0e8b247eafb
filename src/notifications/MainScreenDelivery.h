#pragma once

#include "mainmenu/Part.h"
#include "notifications/MainScreen.h"

namespace mainmenu {
class MenuMain;
}

namespace notifications {

class MyPushMessages;
class MyLocalNotifications;

// The main screen's part that the push and notification components show through: while the
// scene "Main" is loaded they have it as their main screen (the object "ScriptPrincipali"), and
// after every OK of its message box it hands over to them ("NotificaLocalePendente", then
// "MessaggioPushPendente"). An OK on a box that asks for something of its own (deleting a
// battery, quitting, sending) is that box's alone: it never also opens a pending link.
// It registers the action "ApreImpostazioniNotifica" for a control of the screen.
class MainScreenDelivery : public mainmenu::Part, public MainScreen {
public:
    explicit MainScreenDelivery(mainmenu::MenuMain &menu);
    ~MainScreenDelivery() override;

    void started() override;

    void Message1button(const QString &titolo, const QString &t, bool errore) override;
    bool boxOnDisplay() const override;

private:
    // The OK just pressed was on a box whose OK only closes it.
    bool okOnlyClosed() const;

    mainmenu::MenuMain &menu;
    MyPushMessages *push = nullptr;
    MyLocalNotifications *local = nullptr;
};

} // namespace notifications
