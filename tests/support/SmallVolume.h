#pragma once

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// A tmpfs of a few kilobytes mounted on a temporary folder, to run real writes into a really
// full disk. Mounting needs the right to (root in the test containers); a test without it
// skips: `if (!volume.mounted()) GTEST_SKIP() << volume.why();`.
class SmallVolume {
public:
    explicit SmallVolume(qint64 bytes)
    {
        const QByteArray target = QFile::encodeName(mountPoint.path());
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        if (::mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) == 0)
            isMounted = true;
        else
            reason = QStringLiteral("cannot mount a tmpfs: ")
                + QString::fromLocal8Bit(strerror(errno));
    }
    ~SmallVolume()
    {
        release();
        if (isMounted)
            ::umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH);
    }
    SmallVolume(const SmallVolume &) = delete;
    SmallVolume &operator=(const SmallVolume &) = delete;

    bool mounted() const { return isMounted; }
    const QString &why() const { return reason; }
    QString path() const { return mountPoint.path(); }
    QString filePath(const QString &name) const { return mountPoint.filePath(name); }

    // Takes every free byte but about `leaveFree` (tmpfs counts whole 4 KiB pages) with a filler
    // file of its own; returns the bytes it took.
    qint64 fill(qint64 leaveFree = 0)
    {
        release();
        const QByteArray name = QFile::encodeName(filePath(fillerName));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return 0;
        const QByteArray block(4096, 'f');
        qint64 taken = 0;
        ssize_t n = 0;
        while ((n = ::write(fd, block.constData(), size_t(block.size()))) > 0)
            taken += n;
        const qint64 kept = qMax<qint64>(0, taken - (leaveFree + 4095) / 4096 * 4096);
        if (::ftruncate(fd, kept) != 0)
            ADD_FAILURE() << "the filler cannot shrink";
        ::close(fd);
        return kept;
    }
    // Gives the filler's bytes back.
    void release() { QFile::remove(filePath(fillerName)); }

    static inline const QString fillerName = QStringLiteral("filler.bin");

private:
    QTemporaryDir mountPoint;
    bool isMounted = false;
    QString reason;
};

// Every file this process writes stops growing past `bytes` while it lives (RLIMIT_FSIZE): a
// write beyond it fails with EFBIG, as a full disk fails with ENOSPC. Needs no rights.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit previous {};
    void (*previousHandler)(int) = nullptr;
};
