#pragma once

#include <QByteArray>
#include <QString>

namespace engine {

// Files are never rewritten in place: the new content goes to a file beside the old one,
// reaches the disk, and is renamed over it, so a crash leaves the old file or the new one and a
// full disk leaves the old one.
//
// The file written aside is named after the final one: "<final name>.XXXXXX", six random
// letters or digits (the pattern of QTemporaryFile, which older versions wrote through). A
// crash can leave one behind, with the journal SQLite kept beside it; finalNameOf() tells
// such leftovers apart, so the start-up cleanup removes those names and nothing else.

// The final file name of an aside file's name ("preferences.json" for
// "preferences.json.a1B2c3"); an empty string for any other name.
QString finalNameOf(const QString &fileName);

// A new file beside a target, written and checked to the last byte, that replaces the target
// only when everything reached the disk. Unless it replaced the target, it is removed (with
// any journal SQLite left beside it) when it goes.
class AsideFile {
public:
    explicit AsideFile(const QString &target);
    ~AsideFile();
    AsideFile(const AsideFile &) = delete;
    AsideFile &operator=(const AsideFile &) = delete;

    // The file was created; otherwise errorString() says why.
    bool isOpen() const { return fd >= 0; }
    const QString &path() const { return aside; }
    const QString &errorString() const { return error; }

    // Appends every byte of data; false on any failure, a short write included.
    bool write(const QByteArray &data);
    // Syncs what was written to the disk and closes the file; others may then open it by path.
    bool finishWriting();
    // Syncs the file (and what others wrote into it) and renames it over the target, then
    // syncs the folder so that the rename itself lasts.
    bool replaceTarget();

private:
    bool failed(const QString &what);

    QString target;
    QString aside;
    QString error;
    int fd = -1;
    bool replaced = false;
};

// Writes data to path through an aside file. On failure the file at path is untouched, nothing
// is left beside it, and error (when given) says why.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

// Flushes the file at path to the disk.
bool syncToDisk(const QString &path);

// Renames from over to, replacing any file there in one step.
bool replaceFile(const QString &from, const QString &to, QString *error = nullptr);

} // namespace engine
