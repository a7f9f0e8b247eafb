/*
 * Replaces a file so that its readers see either the old content or the new, not a half-written
 * mix. The data goes to an aside file in the target's own folder, is synced and closed, and is
 * then renamed over the target, whose folder is synced last. The steps run in the order write(),
 * finishWriting(), replaceTarget(), and the first error kept in the object blocks the replacement.
 * Until the rename the target is untouched.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/storage/DatabaseFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
// mkostemp needs the six X at the end of the name; finalNameOf() recognises the same shape, so
// change both together.
const QLatin1String asideSuffix(".XXXXXX");

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// fsync of the folder holding path: a rename lasts only once its folder reached the disk.
void syncFolderOf(const QString &path)
{
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    ::fsync(dir);
    ::close(dir);
}
} // namespace

// Gives "data.db" for "data.db.a1B2c3" and an empty string for "data.db". It judges by the name
// alone: a six-character alphanumeric extension matches whatever its origin.
QString finalNameOf(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    return match.hasMatch() ? match.captured(1) : QString();
}

AsideFile::AsideFile(const QString &targetPath)
    : target(targetPath)
{
    QByteArray name = QFile::encodeName(target + asideSuffix);
    // Fills in the X characters in place, so name holds the real file name afterwards.
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        failed(QStringLiteral("cannot be created"));
        return;
    }
    aside = QFile::decodeName(name);
    // mkostemp makes the file private to its owner; the files it replaces are not.
    ::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
}

AsideFile::~AsideFile()
{
    if (fd >= 0)
        ::close(fd);
    // An aside file that never became the target is removed; after a rename its name is no longer
    // ours to touch.
    if (!replaced && !aside.isEmpty())
        removeDatabaseFiles(aside);
}

// Reads errno, so call it right after the failing call. It returns false so that callers can
// return its result directly.
bool AsideFile::failed(const QString &what)
{
    error = QStringLiteral("%1 %2: %3")
                .arg(aside.isEmpty() ? target + asideSuffix : aside, what, lastError());
    return false;
}

bool AsideFile::write(const QByteArray &data)
{
    if (fd < 0)
        return false;
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        // May accept only part of the data: if 4 of 10 bytes go through, the loop continues with
        // the other 6. An interrupted call is simply repeated.
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message.
            if (written == 0)
                errno = ENOSPC;
            return failed(QStringLiteral("cannot be written"));
        }
        next += written;
        left -= written;
    }
    return true;
}

bool AsideFile::finishWriting()
{
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    if (!synced)
        failed(QStringLiteral("cannot be synced"));
    // close() can report a write the kernel deferred (NFS, quotas).
    const bool closed = ::close(fd) == 0;
    // The descriptor is given up even when close() fails, so the destructor does not close it
    // again.
    fd = -1;
    // A sync failure came first and keeps its message.
    if (synced && !closed)
        failed(QStringLiteral("cannot be closed"));
    return synced && closed;
}

bool AsideFile::replaceTarget()
{
    if (fd >= 0 && !finishWriting())
        return false;
    // Refuses when the file was never created or when an earlier write or sync failed.
    if (aside.isEmpty() || !error.isEmpty())
        return false;
    // Syncs by name, which also covers bytes written to the aside file by path after its
    // descriptor was closed.
    if (!syncToDisk(aside))
        return failed(QStringLiteral("cannot be synced"));
    QString renameError;
    if (!replaceFile(aside, target, &renameError)) {
        error = QStringLiteral("%1 cannot replace %2: %3").arg(aside, target, renameError);
        return false;
    }
    // Set before the folder sync, whose failure is not reported: the rename has already happened.
    replaced = true;
    syncFolderOf(target);
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    AsideFile file(path);
    // Stops at the first failing step; the destructor then removes the aside file.
    if (file.isOpen() && file.write(data) && file.finishWriting() && file.replaceTarget())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool syncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    // rename(2) replaces the destination atomically; QFile::rename refuses an existing one.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = lastError();
    return false;
}

} // namespace engine
