/*
 * Appends lines to a log file and moves the file aside when the next line would take it over the
 * cap. One append opens the file for each call; the other works on a QFile the caller keeps open,
 * closing it only for the move.
 */
#include "engine/log/LogFiles.h"

#include "engine/storage/AtomicFile.h"

#include <QFile>
#include <atomic>

namespace engine {

namespace {
std::atomic<qint64> currentCap { LogFiles::defaultCap };

// Moves the log aside when the line would not fit in it any more.
void makeRoom(const QString &path, qint64 size, qint64 adding)
{
    // With a cap of 100 and 90 bytes written, adding 10 still fits and adding 11 moves the file.
    // An empty file stays, so a line longer than the cap is still written.
    if (size > 0 && size + adding > LogFiles::cap())
        replaceFile(path, LogFiles::previousOf(path));
}
} // namespace

qint64 LogFiles::cap()
{
    return currentCap;
}

void LogFiles::setCap(qint64 bytes)
{
    currentCap = bytes;
}

void LogFiles::append(const QString &path, const QByteArray &line)
{
    makeRoom(path, QFile(path).size(), line.size() + 1);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line + '\n');
}

void LogFiles::append(QFile &open, const QByteArray &line)
{
    if (!open.isOpen())
        return;
    if (open.size() > 0 && open.size() + line.size() + 1 > cap()) {
        // Saved first, because close() resets the mode that the reopening needs.
        const QIODevice::OpenMode mode = open.openMode();
        open.close();
        makeRoom(open.fileName(), QFile(open.fileName()).size(), line.size() + 1);
        if (!open.open(mode))
            return;
    }
    open.write(line + '\n');
    // Lets messages(), which reads through its own QFile, see the line at once.
    open.flush();
}

} // namespace engine
