/*
 * Keeps one process-wide folder path, which falls back to the platform's application data location
 * on first use unless setPath() came first.
 */
#include "engine/storage/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace engine {

namespace {
QString &current()
{
    static QString folder;
    return folder;
}
} // namespace

QString DataFolder::path()
{
    QString &folder = current();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Runs on each call, so a folder deleted meanwhile comes back; an existing one is no failure.
    QDir().mkpath(folder);
    return folder;
}

void DataFolder::setPath(const QString &folder)
{
    current() = QDir::cleanPath(QDir(folder).absolutePath());
}

QString DataFolder::filePath(const QString &name)
{
    return path() + QLatin1Char('/') + name;
}

} // namespace engine
