#pragma once

#include "engine/loop/Component.h"
#include "engine/loop/Step.h"
#include "notifications/Activities.h"
#include "notifications/NotificationService.h"
#include "wire/Push.h"

#include <QString>
#include <functional>
#include <memory>

namespace engine {
class Engine;
}

namespace notifications {

class MainScreen;

// The application-wide receiver of taps on the device's notifications: it starts the
// notification service, shows a tapped notification on the main screen's message box once that
// screen is on display, and opens its link at the next OK there (NotificaLocalePendente). It
// also offers the shortcut to the system's notification settings of the application.
class MyLocalNotifications : public engine::Component {
public:
    static constexpr double attesa = 1.0;
    // The application's package, whose settings page ApreImpostazioniNotifica opens.
    static inline const QString nomePacchetto = QStringLiteral("it.boravia.quiz");

    MyLocalNotifications(engine::Engine &engine, std::unique_ptr<NotificationService> service,
                         std::unique_ptr<Activities> activities);
    ~MyLocalNotifications() override;

    // The instance the engine keeps for the whole run (a second one destroys itself).
    static MyLocalNotifications *create(engine::Engine &engine,
                                        std::unique_ptr<NotificationService> service,
                                        std::unique_ptr<Activities> activities);
    static MyLocalNotifications *of(engine::Engine &engine);

    // Listens for the service's start, taps and notifications, then starts it.
    void Start();
    // Opens the system's settings page of the application; a failure goes to the crash log.
    void ApreImpostazioniNotifica();
    // The hand-over after an OK on the main screen: opens the link of a tapped "link"
    // notification.
    void NotificaLocalePendente();

    // A push message's notification part, put on the device while the application is not in
    // front, as a phone's system does. It carries no user data: a tap on it only brings the
    // application forward, where the message itself is shown by MyPushMessages.
    void mostraSeAssente(const wire::PushNotification &part);

    void setMainScreen(MainScreen *screen) { mainScreen = screen; }
    MainScreen *schermata() const { return mainScreen; }
    // Whether the application is away from the user's eyes now (default: its window is not the
    // active one), and how a tap brings it forward (default: raises the engine's window).
    void setAway(std::function<bool()> away) { isAway = std::move(away); }
    void setBringForward(std::function<void()> bring) { bringForward = std::move(bring); }

    QString LinkNotifica;
    QString NotificaEvent_type;

private:
    void onStarted(bool started, const QString &status);
    void onTapped(const DeviceNotification &notification);
    engine::Step ElaboraTocco(DeviceNotification notification);

    engine::Engine &engine;
    std::unique_ptr<NotificationService> service;
    std::unique_ptr<Activities> activities;
    MainScreen *mainScreen = nullptr;
    std::function<bool()> isAway;
    std::function<void()> bringForward;
};

} // namespace notifications
