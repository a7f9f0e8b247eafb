/*
 * Shows notifications through the desktop's D-Bus service and reports taps on them. start asks the
 * service for its capabilities; only a good answer connects the two signals and sets running, and
 * until then post just logs. Each accepted notification is kept in shown under the number the
 * service gave it, which is how a later signal finds its notification again. The calls are
 * asynchronous, so results arrive through the handlers from the event loop.
 */
#include "notifications/DesktopNotifications.h"

#include "notifications/NotificationsLog.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace notifications {

namespace {
const QString interfaceName = QStringLiteral("org.freedesktop.Notifications");
const QString applicationName = QStringLiteral("Boravia");
const QString defaultAction = QStringLiteral("default");
} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection connection, int callTimeoutMs)
    : bus(std::move(connection))
    , timeoutMs(callTimeoutMs)
{
}

void DesktopNotifications::fail(const QString &why)
{
    // Cleared before the handler is told, so a post made from inside the handler is logged and not
    // sent.
    running = false;
    if (handlers.started)
        handlers.started(false, why);
}

void DesktopNotifications::start(Handlers given)
{
    handlers = std::move(given);
    if (!bus.isConnected()) {
        const QString why = QStringLiteral("no D-Bus session bus (%1)")
                                .arg(bus.lastError().message().isEmpty()
                                         ? QStringLiteral("DBUS_SESSION_BUS_ADDRESS is not set")
                                         : bus.lastError().message());
        // Put off to the event loop so that the handler never runs inside start, just as with the
        // asynchronous answer. With this as context, the call is dropped if the object is
        // destroyed first.
        QTimer::singleShot(0, this, [this, why] { fail(why); });
        return;
    }
    // Asked without blocking: the answer continues on the main thread.
    QDBusMessage ask = QDBusMessage::createMethodCall(service, path, interfaceName,
                                                      QStringLiteral("GetCapabilities"));
    // A service that stays silent ends as an error reply after timeoutMs, so start still reports a
    // failure.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        // The watcher is still emitting its signal here, so it must not be deleted directly.
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isError()) {
            fail(QStringLiteral("%1 does not answer: %2").arg(service, reply.error().message()));
            return;
        }
        // Decides whether post escapes the body: with markup "a < b" is sent as "a &lt; b",
        // without it the text goes as it is, or the user would see the escapes.
        markup = reply.value().contains(QStringLiteral("body-markup"));
        // Both signals are connected before running is set, so no notification can be sent while
        // its tap would go unheard.
        bus.connect(service, path, interfaceName, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(service, path, interfaceName, QStringLiteral("NotificationClosed"), this,
                    SLOT(onNotificationClosed(uint, uint)));
        running = true;
        if (handlers.started)
            handlers.started(
                true, QStringLiteral("%1 (%2)").arg(service, reply.value().join(QLatin1Char(','))));
    });
}

void DesktopNotifications::post(const DeviceNotification &notification)
{
    if (!running) {
        qCInfo(lcNotifications).noquote()
            << "No notification service: not shown:" << notification.describe();
        return;
    }
    QDBusMessage notify
        = QDBusMessage::createMethodCall(service, path, interfaceName, QStringLiteral("Notify"));
    // The order and the exact types form the call's D-Bus signature, hence uint(0) and int(-1).
    // The 0 asks for a new notification instead of replacing one, and the -1 leaves the display
    // time to the service. Actions go as pairs of key and label.
    notify << applicationName << uint(0) << QString() << notification.title
           << (markup ? notification.text.toHtmlEscaped() : notification.text)
           << QStringList { defaultAction, QStringLiteral("Apri") } << QVariantMap() << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify, timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notification](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError()) {
                    qCWarning(lcNotifications).noquote()
                        << "The notification was not shown:" << reply.error().message();
                    return;
                }
                // The number is known only from the reply, so the entry is made here; received is
                // called only for a notification the service has accepted.
                shown.insert(reply.value(), notification);
                if (handlers.received)
                    handlers.received(notification);
            });
}

void DesktopNotifications::onActionInvoked(uint id, const QString &actionKey)
{
    Q_UNUSED(actionKey); // the default action, or the one button: both open the application
    const auto found = shown.constFind(id);
    if (found == shown.constEnd())
        return; // another application's
    // Copied because erasing destroys the entry, and erased before the handler runs so that a
    // second signal with the same number finds nothing.
    const DeviceNotification notification = *found;
    shown.erase(found);
    if (handlers.tapped)
        handlers.tapped(notification);
}

void DesktopNotifications::onNotificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason);
    // The signal also comes for other applications' notifications; removing an unknown number does
    // nothing.
    shown.remove(id);
}

} // namespace notifications
