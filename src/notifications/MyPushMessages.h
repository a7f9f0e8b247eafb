#pragma once

#include "engine/loop/Component.h"
#include "engine/loop/Step.h"
#include "notifications/PushProcessing.h"
#include "notifications/PushService.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <exception>
#include <memory>

namespace engine {
class Engine;
}

namespace notifications {

class MainScreen;

// The application-wide receiver of push messages: it sets up the push service and analytics,
// keeps the device's token in TokenPushMessage, and shows each message on the main screen's
// message box once that screen is on display, one message a box, in the order they came. What
// a message asks for (a link, the store page) is done at the next OK on the main screen
// (MessaggioPushPendente). It also carries the analytics event and the crash log of caught
// exceptions.
class MyPushMessages : public engine::Component {
public:
    // Seconds between the checks for the main screen.
    static constexpr double attesa = 1.0;
    // Analytics session settings.
    static constexpr int durataMinimaSessione = 10;
    static constexpr int scadenzaSessione = 30 * 60;

    // appVersion: the application's version as the "upgrade" function compares it.
    MyPushMessages(engine::Engine &engine, std::unique_ptr<PushService> service,
                   QString appVersion);
    ~MyPushMessages() override;

    // Makes the instance the engine keeps for the whole run; when one exists already the new one
    // destroys itself and the kept one is returned.
    static MyPushMessages *create(engine::Engine &engine, std::unique_ptr<PushService> service,
                                  QString appVersion);
    // The run's instance, or nullptr.
    static MyPushMessages *of(engine::Engine &engine);

    // Asks the push service to check its prerequisites; when they are met, sets it up.
    void Start();

    void mostraMessaggio(const QString &t, const QString &m);
    // The hand-over after an OK on the main screen: opens the pending link, or carries out the
    // pending function.
    void MessaggioPushPendente();

    void Analytics_my_Errore_Init_Notifiche();
    // The exception to the diagnostic log, then "Eccezione Catturata con Try / Catch" and the
    // exception to the crash log.
    void LogCaughtException(const std::exception &ex);

    // The main screen while it is loaded (the main screen's own part keeps it), or nullptr.
    void setMainScreen(MainScreen *screen) { mainScreen = screen; }
    MainScreen *schermata() const { return mainScreen; }

    bool initialised() const { return ready; }
    bool analyticsSetUp() const { return analyticsReady; }
    // Messages received in this run, and those not yet handed to the screen.
    int messagesReceived() const { return arrivals; }
    int messagesWaiting() const { return int(waiting.size()); }

    QString LinkPush;
    QString FunzionePush;
    QString ParametroPush;

private:
    void onPrerequisites(const PushService::Status &status);
    void setupAnalytics();
    void onMessage(const wire::PushMessage &message);
    engine::Step ElaboraMessaggio(qint64 id);
    bool turnOf(qint64 id) const;

    engine::Engine &engine;
    std::unique_ptr<PushService> service;
    const QString appVersion;
    MainScreen *mainScreen = nullptr;
    bool ready = false;
    bool analyticsReady = false;
    QStringList queuedEvents; // raised before analytics was set up
    std::deque<PushRecord> waiting;
    int arrivals = 0;
};

} // namespace notifications
