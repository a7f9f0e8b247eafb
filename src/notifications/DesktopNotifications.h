#pragma once

#include "notifications/NotificationService.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>

namespace notifications {

// Notifications on a freedesktop.org desktop, through the org.freedesktop.Notifications service
// on the D-Bus session bus. It starts once that service answers; without a session bus, or with
// no service on it, the start fails. A notification is shown with a default action, and the
// service's ActionInvoked signal for it is the tap.
class DesktopNotifications : public QObject, public NotificationService {
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");

    // The session bus by default; tests give a bus of their own.
    explicit DesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus(),
                                  int callTimeoutMs = 3000);

    void start(Handlers handlers) override;
    void post(const DeviceNotification &notification) override;

    bool started() const { return running; }
    // Shown and not yet tapped or closed.
    int onScreen() const { return int(shown.size()); }

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    void fail(const QString &why);

    QDBusConnection bus;
    int timeoutMs;
    Handlers handlers;
    bool running = false;
    bool markup = false; // the service reads the body as markup: it is escaped
    QHash<uint, DeviceNotification> shown;
};

} // namespace notifications
