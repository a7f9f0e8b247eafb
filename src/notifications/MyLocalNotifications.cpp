/*
 * Turns a tap on a device notification into a message box and, at the next OK, an opened link. The
 * service's tap handler brings the window forward and starts a step that waits for a free main
 * screen; the step leaves the event type and link in two public fields, which
 * NotificaLocalePendente reads and empties. Separately, it posts push notifications to the device
 * while the application is away and opens the system's settings page. Failures are reported
 * through MyPushMessages when that component exists.
 */
#include "notifications/MyLocalNotifications.h"

#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "notifications/MainScreen.h"
#include "notifications/MyPushMessages.h"
#include "notifications/NotificationsLog.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace notifications {

QString DeviceNotification::describe() const
{
    // Title "A", text "B" and event_type link give: titolo="A" testo="B" event_type="link".
    QStringList parts { QStringLiteral("titolo=\"%1\"").arg(title),
                        QStringLiteral("testo=\"%1\"").arg(text) };
    for (auto pair = userData.begin(); pair != userData.end(); ++pair)
        parts << QStringLiteral("%1=\"%2\"").arg(pair.key(), pair.value());
    return parts.join(QLatin1Char(' '));
}

MyLocalNotifications::MyLocalNotifications(engine::Engine &engine,
                                           std::unique_ptr<NotificationService> given,
                                           std::unique_ptr<Activities> system)
    : Component(engine.scheduler())
    , engine(engine)
    , service(std::move(given))
    , activities(std::move(system))
    , isAway([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; })
    , bringForward([&engine] {
        // The engine may have no window, and then a tap brings nothing forward. The window is
        // shown first because a hidden one cannot be raised or activated.
        if (QQuickWindow *window = engine.window()) {
            window->show();
            window->raise();
            window->requestActivate();
        }
    })
{
}

MyLocalNotifications::~MyLocalNotifications()
{
    // Waiting steps read this object's members when they resume, so they have to end before the
    // members are destroyed.
    stopAllSteps();
}

MyLocalNotifications *MyLocalNotifications::create(engine::Engine &engine,
                                                   std::unique_ptr<NotificationService> service,
                                                   std::unique_ptr<Activities> activities)
{
    return engine.keep(
        std::make_unique<MyLocalNotifications>(engine, std::move(service), std::move(activities)));
}

MyLocalNotifications *MyLocalNotifications::of(engine::Engine &engine)
{
    return engine.held<MyLocalNotifications>();
}

void MyLocalNotifications::Start()
{
    NotificationService::Handlers handlers;
    // The handlers are filled in before start() takes them, so the service has the one that
    // reports its own start from the beginning.
    handlers.started = [this](bool started, const QString &status) { onStarted(started, status); };
    handlers.tapped = [this](const DeviceNotification &n) { onTapped(n); };
    handlers.received = [](const DeviceNotification &n) {
        qCInfo(lcNotifications).noquote() << QStringLiteral("Notifica ricevuta: ") + n.describe();
    };
    service->start(std::move(handlers));
}

void MyLocalNotifications::onStarted(bool started, const QString &status)
{
    if (started) {
        qCInfo(lcNotifications).noquote() << "Notification service started:" << status;
    } else {
        qCWarning(lcNotifications).noquote() << "Notification service failed to start:" << status;
        // The push component may not have set up analytics yet; it then queues the event. Without
        // that component, the warning and NotificheInit are the only traces of the failure.
        if (MyPushMessages *push = MyPushMessages::of(engine))
            push->Analytics_my_Errore_Init_Notifiche();
    }
    core::globalState(engine).NotificheInit = started;
}

void MyLocalNotifications::onTapped(const DeviceNotification &notification)
{
    if (bringForward)
        bringForward();
    start(ElaboraTocco(notification));
}

// Takes the notification by value: the step outlives the handler that started it, and a reference
// would dangle after the first wait.
engine::Step MyLocalNotifications::ElaboraTocco(DeviceNotification notification)
{
    // Waits one second even when the screen is free, then looks again every second. A box closed
    // 2.4 s after the tap is noticed at the check at about 3 s.
    co_await engine::waitSeconds(attesa);
    while (!mainScreen || mainScreen->boxOnDisplay())
        co_await engine::waitSeconds(attesa);
    // Emptied ahead of the early returns, so a new tap discards the link of an earlier one even
    // when it brings none itself.
    LinkNotifica.clear();
    // Notifications posted by mostraSeAssente have no user data and end here, without a box.
    if (notification.userData.isEmpty())
        co_return;
    const auto eventType = notification.userData.constFind(QStringLiteral("event_type"));
    if (eventType == notification.userData.constEnd())
        co_return;
    NotificaEvent_type = *eventType;
    LinkNotifica = notification.userData.value(QStringLiteral("apre_url"));
    // The screen pointer is still valid: nothing has suspended the step since the loop tested it.
    mainScreen->Message1button(notification.title, notification.text, false);
}

void MyLocalNotifications::NotificaLocalePendente()
{
    if (NotificaEvent_type == QLatin1String("link")) {
        // The link is taken out as it is opened, and the type is cleared below for every kind, so
        // a second OK does not open the same page again.
        if (LinkNotifica.isEmpty())
            qCInfo(lcNotifications) << "Link mancante";
        else
            engine.browser().open(std::exchange(LinkNotifica, {})); // http and https only
    }
    NotificaEvent_type.clear();
}

void MyLocalNotifications::mostraSeAssente(const wire::PushNotification &part)
{
    // An empty function set through setAway counts as not away, and nothing is posted.
    if (isAway && isAway())
        service->post(DeviceNotification { part.title, part.body, {} });
}

void MyLocalNotifications::ApreImpostazioniNotifica()
{
    try {
        activities->startActivity(Intent {
            QStringLiteral("android.settings.APPLICATION_DETAILS_SETTINGS"),
            QStringLiteral("package:") + nomePacchetto,
            QStringLiteral("android.intent.category.DEFAULT"), Intent::FLAG_ACTIVITY_NEW_TASK });
    } catch (const std::exception &e) {
        // An exception from the start of the activity stops here and is only recorded, so the
        // caller sees no difference between success and failure.
        if (MyPushMessages *push = MyPushMessages::of(engine))
            push->LogCaughtException(e);
        else
            qCWarning(lcNotifications).noquote() << e.what();
    }
}

} // namespace notifications
