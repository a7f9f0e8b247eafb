/*
 * Reads two settings from the packaged INI file, where a key in the user's file wins. An
 * unreadable user file sets the error text, but the packaged values are still loaded.
 */
#include "ShellConfiguration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace {
QVariant value(const QString &key, QSettings &packaged, QSettings *user)
{
    // Presence decides, not content: an empty CaFile in the user's file still hides the packaged
    // one.
    if (user && user->contains(key))
        return user->value(key);
    return packaged.value(key);
}
} // namespace

ShellConfiguration ShellConfiguration::load(const QString &userFile)
{
    ShellConfiguration config;
    // QSettings reads INI files from disk only: copy the packaged one aside.
    QTemporaryFile packagedCopy;
    QFile resource(QStringLiteral(":/config/boravia.ini"));
    if (packagedCopy.open() && resource.open(QIODevice::ReadOnly)) {
        packagedCopy.write(resource.readAll());
        // QSettings opens the copy by name, so buffered bytes have to reach the file first.
        packagedCopy.flush();
    }
    QSettings packaged(packagedCopy.fileName(), QSettings::IniFormat);
    std::unique_ptr<QSettings> user;
    if (!userFile.isEmpty()) {
        if (!QFileInfo(userFile).isReadable())
            config.error = QStringLiteral("Cannot read the configuration file ") + userFile;
        else
            user = std::make_unique<QSettings>(userFile, QSettings::IniFormat);
    }
    const QString ca = value(QStringLiteral("server/CaFile"), packaged, user.get()).toString();
    config.caFile = ca.isEmpty() || QDir::isAbsolutePath(ca)
        ? ca
        : QDir(QCoreApplication::applicationDirPath()).filePath(ca);
    bool ok = false;
    // A missing or non-numeric volume keeps the default 0.8; 1.5 becomes 1.
    const double volume = value(QStringLiteral("app/Volume"), packaged, user.get()).toDouble(&ok);
    if (ok)
        config.volume = qBound(0.0, volume, 1.0);
    return config;
}
