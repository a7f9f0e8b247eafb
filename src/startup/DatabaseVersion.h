#pragma once

#include <QString>

namespace core {
class GlobalGen;
}

namespace startup {

// The version label of the start-up screen: the packaged database's version, or, when the one
// in the data folder is newer (a downgraded application), that one marked " rem.".
QString DescVerDatabase(const QString &appVersion, int versioneDb, int lastDbVer);

// The application's own version, as the label shows it.
QString VersioneApp();

// Reads the main database's internal version into VersioneDbInterna; 0, with the log line
// "Agg.DB: " + the error, when it cannot be read.
void AggiornaStrutturaDatabase(core::GlobalGen &g);

} // namespace startup
