#pragma once

#include "core/Database.h"

#include <QString>
#include <optional>

namespace core {

// Opener of one database file, one per operation. Provisions the file in the data folder from
// the packaged template when it is missing (or, for the main file, older than the template),
// then opens it. con is absent when provisioning failed (DatabaseNonCopiato) or while that
// flag is raised.
class Basedati {
public:
    // DatabaseName: the packaged source file; DatabaseNameDest: the name of the copy in the
    // data folder, "" for the same name.
    explicit Basedati(const QString &DatabaseName, const QString &DatabaseNameDest = QString());

    std::optional<Connection> con;

    // Folder of the packaged files (":/" in the application; tests point it elsewhere).
    static QString packageFolder();
    static void setPackageFolder(const QString &folder);

private:
    bool provision(const QString &source, const QString &target, bool keepUserRows);
};

} // namespace core
