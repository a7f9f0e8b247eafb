/*
 * Keeps one text in a file of the data folder, whose presence is the whole state. Writing and
 * removing throw on failure, while reading falls back to an empty string, so a caller of read
 * cannot tell a missing file from an empty or unreadable one.
 */
#include "BlockMessage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace blockmessage {

QString filePath(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("messaggio-blocco.txt"));
}

void set(const QString &dataDir, const QString &text)
{
    // The bytes go to a temporary file that commit() renames into place; if a step fails, the old
    // text stays.
    QSaveFile file(filePath(dataDir));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + filePath(dataDir).toStdString() + ": "
                                 + file.errorString().toStdString());
}

void lift(const QString &dataDir)
{
    QFile file(filePath(dataDir));
    if (file.exists() && !file.remove())
        throw std::runtime_error("cannot remove " + filePath(dataDir).toStdString() + ": "
                                 + file.errorString().toStdString());
}

QString read(const QString &dataDir)
{
    QFile file(filePath(dataDir));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace blockmessage
