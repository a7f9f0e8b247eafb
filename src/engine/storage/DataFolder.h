#pragma once

#include <QString>

namespace engine {

// The application's persistent, writable data folder: the platform's per-application folder,
// or the one given on the command line (--data-dir) or by a test.
class DataFolder {
public:
    // The folder, created when missing; no trailing separator.
    static QString path();
    static void setPath(const QString &folder);
    // path() + "/" + name.
    static QString filePath(const QString &name);
};

} // namespace engine
