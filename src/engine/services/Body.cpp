/*
 * Holds bytes in memory or behind a shared file descriptor, chosen when the body is made. File
 * reads and writes name their own position and never use the descriptor's, so copies reading
 * different pieces do not disturb each other.
 */
#include "engine/services/Body.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

// Shared by the copies of a body; the last one to go closes the descriptor, and the system then
// frees the nameless file.
struct Body::File {
    int fd = -1;
    qint64 size = 0;
    ~File()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::optional<Body> Body::inTemporaryFile()
{
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
    int fd = -1;
#ifdef O_TMPFILE
    fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
    if (fd < 0) { // a file system without unnamed files: a named one, unlinked at once
        // mkostemp writes the real name over the X's, so it needs a buffer of its own, which
        // unlink then reads.
        QByteArray name = folder + "/boravia-body-XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0)
            ::unlink(name.constData());
    }
    if (fd < 0)
        return std::nullopt;
    Body body;
    body.file = std::make_shared<File>();
    body.file->fd = fd;
    return body;
}

bool Body::append(QByteArrayView more)
{
    if (!file) {
        bytes.append(more.data(), more.size());
        return true;
    }
    const char *at = more.data();
    qint64 left = more.size();
    while (left > 0) {
        // A write may take only part of the bytes, so size grows by what was really written and
        // the next round goes on from there.
        const ssize_t written = ::pwrite(file->fd, at, size_t(left), off_t(file->size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= written;
        file->size += written;
    }
    return true;
}

qint64 Body::size() const
{
    return file ? file->size : bytes.size();
}

QByteArray Body::read(qint64 offset, qint64 length) const
{
    // With 100 bytes held, 20 asked at 90 gives 10; asked at 120, the negative rest becomes 0.
    const qint64 available = qBound(qint64(0), size() - offset, length);
    if (!file)
        return bytes.mid(offset, available);
    QByteArray piece(available, Qt::Uninitialized);
    qint64 got = 0;
    while (got < available) {
        const ssize_t n
            = ::pread(file->fd, piece.data() + got, size_t(available - got), off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    // A read that ended early gives only the bytes it got, not the uninitialised rest.
    piece.truncate(got);
    return piece;
}

} // namespace engine
