#pragma once

#include "ServerProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace fixture {

// Starts the real application offscreen, as a user starts it, on its own data folder, a
// configuration file and a script of steps.
inline void startApp(QProcess &app, const QString &dataDir, const QString &config,
                     const QString &script)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); // no desktop here
    app.setProcessEnvironment(env);
    app.start(binDir() + QStringLiteral("/boravia"),
              { QStringLiteral("--data-dir"), dataDir, QStringLiteral("--config"), config,
                QStringLiteral("--script"), script });
}

} // namespace fixture
