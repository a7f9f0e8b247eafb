#pragma once

#include <QMap>
#include <QString>
#include <functional>

namespace notifications {

// A notification of the device: its title and text, and the user data that a tap hands back
// ("event_type", "apre_url").
struct DeviceNotification {
    QString title;
    QString text;
    QMap<QString, QString> userData;

    // As the diagnostic log shows it.
    QString describe() const;
};

// The device's notification service as MyLocalNotifications uses it. Every callback comes on the
// main thread.
class NotificationService {
public:
    struct Handlers {
        std::function<void(bool started, const QString &status)> started;
        std::function<void(const DeviceNotification &)> tapped;
        // A notification the device shows while the application runs.
        std::function<void(const DeviceNotification &)> received;
    };

    virtual ~NotificationService() = default;
    // Starts the service so that the application handles its notifications itself; `started`
    // comes later with the outcome.
    virtual void start(Handlers handlers) = 0;
    // Puts a notification on the device; a tap on it comes back through `tapped`.
    virtual void post(const DeviceNotification &notification) = 0;
};

} // namespace notifications
