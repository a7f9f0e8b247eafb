/*
 * Plays a notification daemon inside the test process. The constructor exports the object and
 * claims the service name, and `registered` tells a test whether both worked. Notify records each
 * request under a new id, and a tap sends that id back in signals, which is how a client matches
 * it to its own notification. Calls arrive through the Qt event loop, so a test must keep it
 * running.
 */
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// The desktop's side of org.freedesktop.Notifications, as a notification daemon offers it on
// the session bus: it keeps what it is asked to show, and a test plays the user's tap on one.
class DesktopServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        uint id;
        QString application, summary, body;
        QStringList actions;
    };

    DesktopServer(QDBusConnection bus,
                  QStringList capabilities = { QStringLiteral("actions"), QStringLiteral("body") })
        : bus(bus)
        , capabilities(std::move(capabilities))
    {
        // The object is exported before the name is claimed, so a client that finds the name also
        // finds the object behind it.
        registered = bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                        QDBusConnection::ExportAllSlots
                                            | QDBusConnection::ExportAllSignals)
            && bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    // The user taps the notification: its default action, then it goes.
    void tap(uint id)
    {
        Q_EMIT ActionInvoked(id, QStringLiteral("default"));
        Q_EMIT NotificationClosed(id, 2);
    }

    bool registered = false;
    QList<Shown> shown;

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }
    QString GetServerInformation(QString &vendor, QString &version, QString &protocolVersion)
    {
        vendor = QStringLiteral("Boravia tests");
        version = QStringLiteral("1");
        protocolVersion = QStringLiteral("1.2");
        return QStringLiteral("desktop-server");
    }
    uint Notify(const QString &application, uint replaces, const QString &icon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(replaces);
        Q_UNUSED(icon);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        // The first notification gets id 1, the next 2. Nothing here removes entries from `shown`,
        // so an id is not given out twice, even after its notification has closed.
        const uint id = uint(shown.size()) + 1;
        shown.append({ id, application, summary, body, actions });
        return id;
    }
    void CloseNotification(uint id) { Q_EMIT NotificationClosed(id, 3); }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    QDBusConnection bus;
    QStringList capabilities;
};
