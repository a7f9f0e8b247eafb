/*
 * Holds the suffixes of SQLite's side files in one shared list, which serves both to recognise
 * such a file by name and to delete a database together with them.
 */
#include "engine/storage/DatabaseFiles.h"

#include <QFile>

namespace engine {

const QStringList &databaseSideSuffixes()
{
    static const QStringList suffixes { QStringLiteral("-journal"), QStringLiteral("-wal"),
                                        QStringLiteral("-shm") };
    return suffixes;
}

QString sideSuffixOf(const QString &name)
{
    for (const QString &suffix : databaseSideSuffixes())
        if (name.endsWith(suffix))
            return suffix;
    return {};
}

bool removeDatabaseFiles(const QString &path, QString *error)
{
    bool removed = true;
    QStringList files { path };
    for (const QString &suffix : databaseSideSuffixes())
        files.append(path + suffix);
    // A file that cannot be deleted does not stop the loop. Reasons are appended to error,
    // separated by "; ", so text the caller already had there stays.
    for (const QString &file : files) {
        QFile one(file);
        if (one.exists() && !one.remove()) {
            removed = false;
            if (error)
                *error += (error->isEmpty() ? QString() : QStringLiteral("; "))
                    + QStringLiteral("%1 cannot be deleted: %2").arg(file, one.errorString());
        }
    }
    return removed;
}

} // namespace engine
