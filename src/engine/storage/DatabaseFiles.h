#pragma once

#include <QString>
#include <QStringList>

namespace engine {

// The files SQLite keeps beside a database file "X": its rollback journal "X-journal", and its
// write-ahead log "X-wal" with the log's index "X-shm". A leftover one is played into the next
// file of that name, so a database file is only ever removed together with them.
const QStringList &databaseSideSuffixes();

// The side-file suffix that name ends with, or an empty string.
QString sideSuffixOf(const QString &name);

// Removes a database file and its side files; a missing one is no error. False, with the
// reasons in error (when given), when one exists and cannot be removed.
bool removeDatabaseFiles(const QString &path, QString *error = nullptr);

} // namespace engine
