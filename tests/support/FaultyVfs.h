/*
 * Makes chosen SQLite file operations fail on demand by standing between SQLite and its default
 * file system. Opening a file builds a wrapper followed in memory by the real handle, and later
 * calls on the wrapper are passed to that handle. Writes and exclusive locks first consult the
 * shared fault, which may answer in place of the real file. Construction has to come before the
 * connections are opened, as a connection picks its file system when it opens.
 */
#pragma once

#include <QByteArray>
#include <atomic>
#include <cerrno>
#include <sqlite3.h>

// A layer over SQLite's default file system, the default itself while it lives, that fails the
// chosen calls on the files whose name ends as given: the errors of a storage that breaks, runs
// out of room or is locked elsewhere, at the very step a test wants them. Connections opened
// while it lives must be closed before it goes.
class FaultyVfs {
public:
    enum class Call {
        Write,
        ExclusiveLock, // taking the exclusive lock of the file
    };
    struct Fault {
        QByteArray fileEnd; // "basedati_9001.db-wal"
        Call call;
        int result; // what the call returns, e.g. SQLITE_IOERR_WRITE, SQLITE_BUSY
        int systemError = 0; // the errno it leaves, e.g. EIO, ENOSPC
        int passFirst = 0; // matching calls that go through before the failures start
    };

    explicit FaultyVfs(Fault fault)
        : fault(std::move(fault))
        , real(sqlite3_vfs_find(nullptr))
    {
        // Copying the whole table keeps the default's own functions for operations such as
        // deleting files. Only opening is redirected below, which is enough to reach the calls on
        // open files.
        vfs = *real;
        vfs.zName = "faulty";
        // SQLite allocates this many bytes per file handle, so it must cover both the wrapper and
        // the real handle behind it. With a wrapper of 24 bytes and a real handle of 120, that is
        // 144.
        vfs.szOsFile = int(sizeof(File)) + real->szOsFile;
        vfs.pAppData = this;
        vfs.xOpen = &FaultyVfs::open;
        // The 1 makes this the default, so code that names no file system gets it without being
        // changed.
        sqlite3_vfs_register(&vfs, 1);
    }
    ~FaultyVfs()
    {
        // The real one becomes the default again before this one is taken off the list. In the
        // other order SQLite would choose the next default itself.
        sqlite3_vfs_register(real, 1);
        sqlite3_vfs_unregister(&vfs);
    }
    // SQLite keeps the address of `vfs`, and pAppData points back to this object, so it must not
    // be copied.
    FaultyVfs(const FaultyVfs &) = delete;
    FaultyVfs &operator=(const FaultyVfs &) = delete;

    int failures() const { return failed; }

private:
    // `base` must stay the first member: SQLite handles the wrapper as a sqlite3_file, and of()
    // casts that pointer back. inner() is the memory just past the wrapper, which exists because
    // of the enlarged szOsFile.
    struct File {
        sqlite3_file base;
        FaultyVfs *owner;
        bool watched;
        sqlite3_file *inner() { return reinterpret_cast<sqlite3_file *>(this + 1); }
    };
    static File *of(sqlite3_file *f) { return reinterpret_cast<File *>(f); }
    static sqlite3_file *inner(sqlite3_file *f) { return of(f)->inner(); }

    // The fault's result when this call is one to fail, else SQLITE_OK.
    int strike(sqlite3_file *f, Call call)
    {
        // The order of the tests matters: `seen` grows only for a watched file and the chosen kind
        // of call. With passFirst 2, the calls that find 0 and 1 go through, and the third and
        // later ones fail.
        if (!of(f)->watched || call != fault.call || seen++ < fault.passFirst)
            return SQLITE_OK;
        ++failed;
        errno = fault.systemError;
        return fault.result;
    }

    static int open(sqlite3_vfs *vfs, sqlite3_filename name, sqlite3_file *file, int flags,
                    int *outFlags)
    {
        auto *self = static_cast<FaultyVfs *>(vfs->pAppData);
        File *f = of(file);
        // SQLite closes a handle whose pMethods is set, even after a failed open. It is therefore
        // cleared first and set below only if the real handle has methods, so close() always has
        // something to forward to.
        f->base.pMethods = nullptr;
        f->owner = self;
        // The name is null for temporary files, which are never watched. Matching the end tells
        // the files of one database apart: "basedati_9001.db-wal" does not match the database file
        // "basedati_9001.db".
        f->watched = name && QByteArray(name).endsWith(self->fault.fileEnd);
        const int rc = self->real->xOpen(self->real, name, f->inner(), flags, outFlags);
        if (f->inner()->pMethods)
            f->base.pMethods = &methods;
        return rc;
    }

    static int close(sqlite3_file *f) { return inner(f)->pMethods->xClose(inner(f)); }
    static int read(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset)
    {
        return inner(f)->pMethods->xRead(inner(f), buffer, amount, offset);
    }
    static int write(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset)
    {
        // SQLITE_OK is zero, so any other result returns here and none of this call's bytes reach
        // the real file.
        if (const int rc = of(f)->owner->strike(f, Call::Write))
            return rc;
        return inner(f)->pMethods->xWrite(inner(f), buffer, amount, offset);
    }
    static int truncate(sqlite3_file *f, sqlite3_int64 size)
    {
        return inner(f)->pMethods->xTruncate(inner(f), size);
    }
    static int sync(sqlite3_file *f, int flags)
    {
        return inner(f)->pMethods->xSync(inner(f), flags);
    }
    static int fileSize(sqlite3_file *f, sqlite3_int64 *size)
    {
        return inner(f)->pMethods->xFileSize(inner(f), size);
    }
    static int lock(sqlite3_file *f, int level)
    {
        // Shared and reserved locks pass straight through and do not count towards passFirst.
        if (level == SQLITE_LOCK_EXCLUSIVE)
            if (const int rc = of(f)->owner->strike(f, Call::ExclusiveLock))
                return rc;
        return inner(f)->pMethods->xLock(inner(f), level);
    }
    static int unlock(sqlite3_file *f, int level)
    {
        return inner(f)->pMethods->xUnlock(inner(f), level);
    }
    static int checkReservedLock(sqlite3_file *f, int *out)
    {
        return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
    }
    static int fileControl(sqlite3_file *f, int op, void *arg)
    {
        return inner(f)->pMethods->xFileControl(inner(f), op, arg);
    }
    static int sectorSize(sqlite3_file *f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
    static int deviceCharacteristics(sqlite3_file *f)
    {
        return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
    }
    static int shmMap(sqlite3_file *f, int region, int size, int extend, void volatile **out)
    {
        return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
    }
    static int shmLock(sqlite3_file *f, int offset, int n, int flags)
    {
        return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file *f) { inner(f)->pMethods->xShmBarrier(inner(f)); }
    static int shmUnmap(sqlite3_file *f, int deleteFlag)
    {
        return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
    }
    static int fetch(sqlite3_file *f, sqlite3_int64 offset, int amount, void **out)
    {
        return inner(f)->pMethods->xFetch(inner(f), offset, amount, out);
    }
    static int unfetch(sqlite3_file *f, sqlite3_int64 offset, void *page)
    {
        return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
    }

    // The entries are matched by position, so they must keep the order of sqlite3_io_methods.
    // Version 3 announces the shared memory and fetch calls as available, so the real handle's
    // table must have them too.
    static constexpr sqlite3_io_methods methods = {
        3,
        close,
        read,
        write,
        truncate,
        sync,
        fileSize,
        lock,
        unlock,
        checkReservedLock,
        fileControl,
        sectorSize,
        deviceCharacteristics,
        shmMap,
        shmLock,
        shmBarrier,
        shmUnmap,
        fetch,
        unfetch,
    };

    Fault fault;
    sqlite3_vfs *real;
    sqlite3_vfs vfs {};
    // Both counters belong to the whole object, not to one file: calls on several watched files
    // add up. They are atomic because connections on different threads may reach them at once.
    std::atomic<int> seen = 0;
    std::atomic<int> failed = 0;
};
