#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

// A D-Bus session bus of the test's own (the real dbus-daemon, with the system's session
// configuration), and connections to it by name.
class SessionBus {
public:
    SessionBus()
    {
        daemon.setProgram(QStringLiteral("dbus-daemon"));
        daemon.setArguments({ QStringLiteral("--config-file=/usr/share/dbus-1/session.conf"),
                              QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
        daemon.start();
        if (!daemon.waitForStarted(10000) || !daemon.waitForReadyRead(10000)) {
            ADD_FAILURE() << "dbus-daemon did not start";
            return;
        }
        address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    ~SessionBus()
    {
        for (const QString &name : std::as_const(names))
            QDBusConnection::disconnectFromBus(name);
        daemon.terminate();
        daemon.waitForFinished(10000);
    }

    QDBusConnection connect(const QString &name)
    {
        names.append(name);
        return QDBusConnection::connectToBus(address, name);
    }

    QString address;

private:
    QProcess daemon;
    QStringList names;
};
