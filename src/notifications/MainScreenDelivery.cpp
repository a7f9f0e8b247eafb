/*
 * Ties the menu's message box to the push and local notification components. The constructor looks
 * both up and registers the menu actions that hand an OK over to them; started() then gives them
 * this object as their screen, and the destructor takes it back. Either component may be absent,
 * so each use checks its pointer.
 */
#include "notifications/MainScreenDelivery.h"

#include "engine/scene/Engine.h"
#include "mainmenu/MenuMain.h"
#include "notifications/MyLocalNotifications.h"
#include "notifications/MyPushMessages.h"

namespace notifications {

MainScreenDelivery::MainScreenDelivery(mainmenu::MenuMain &menu)
    : menu(menu)
    , push(MyPushMessages::of(menu.engine()))
    , local(MyLocalNotifications::of(menu.engine()))
{
    menu.registerAction(QStringLiteral("NotificaLocalePendente"), [this] {
        if (local && okOnlyClosed())
            local->NotificaLocalePendente();
    });
    menu.registerAction(QStringLiteral("MessaggioPushPendente"), [this] {
        if (push && okOnlyClosed())
            push->MessaggioPushPendente();
    });
    menu.registerAction(QStringLiteral("ApreImpostazioniNotifica"), [this] {
        if (local)
            local->ApreImpostazioniNotifica();
    });
}

MainScreenDelivery::~MainScreenDelivery()
{
    // Withdraws only itself: if another screen has been set in the meantime, clearing the pointer
    // would leave that one without messages.
    if (push && push->schermata() == this)
        push->setMainScreen(nullptr);
    if (local && local->schermata() == this)
        local->setMainScreen(nullptr);
}

void MainScreenDelivery::started()
{
    // Without this object the components get no screen from here, and their messages go on
    // waiting.
    if (!menu.find(QStringLiteral("ScriptPrincipali")))
        return;
    if (push)
        push->setMainScreen(this);
    if (local)
        local->setMainScreen(this);
}

void MainScreenDelivery::Message1button(const QString &titolo, const QString &t, bool errore)
{
    menu.messageBox().Message1button(titolo, t, errore);
}

bool MainScreenDelivery::boxOnDisplay() const
{
    return menu.messageBox().MessageBox.isActive();
}

bool MainScreenDelivery::okOnlyClosed() const
{
    // Still the type of the box that was OK'd (its close step clears it later), or of the box
    // its OK opened (a deletion's second confirmation).
    const mainmenu::OkAction &action = menu.messageTypes().forType(menu.messageBox().tipoMsgBox());
    // A Close box that also has a run step counts as asking for something, so its OK opens no
    // pending link.
    return action.box == mainmenu::OkAction::Box::Close && !action.run;
}

} // namespace notifications
