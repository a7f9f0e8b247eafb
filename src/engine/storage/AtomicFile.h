#pragma once

#include <QByteArray>
#include <QString>

namespace engine {

// Files are never rewritten in place: the new content goes to a file beside the old one,
// reaches the disk, and is renamed over it, so a crash leaves the old file or the new one.

// Writes data to path through a file written aside and renamed over it. On failure the file
// at path is untouched and error (when given) says why.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

// Flushes the file at path to the disk.
bool syncToDisk(const QString &path);

// Renames from over to, replacing any file there in one step.
bool replaceFile(const QString &from, const QString &to, QString *error = nullptr);

} // namespace engine
