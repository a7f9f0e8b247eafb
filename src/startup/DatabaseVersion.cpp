/*
 * Reads the main database's version number and builds the version label from numbers given by the
 * caller. A failed read ends as version 0 and a log line instead of an exception to the caller.
 */
#include "startup/DatabaseVersion.h"

#include "core/Basedati.h"
#include "core/GlobalGen.h"
#include "core/Names.h"
#include "core/Records.h"
#include "startup/StartupLog.h"

#include <QCoreApplication>

namespace startup {

QString DescVerDatabase(const QString &appVersion, int versioneDb, int lastDbVer)
{
    const QString head = QStringLiteral("Ver. ") + appVersion + QStringLiteral(" - db. ");
    // Versions 5 and 7 with application 2.0 give "Ver. 2.0 - db. 7 rem."; 7 and 7 give "Ver. 2.0 -
    // db. 7".
    if (versioneDb < lastDbVer)
        return head + QString::number(lastDbVer) + QStringLiteral(" rem.");
    return head + QString::number(versioneDb);
}

QString VersioneApp()
{
    const QString set = QCoreApplication::applicationVersion();
    return set.isEmpty() ? QString::fromLatin1(BORAVIA_APP_VERSION) : set;
}

void AggiornaStrutturaDatabase(core::GlobalGen &g)
{
    try {
        core::Basedati db(core::NomeDB(QString()));
        // Thrown to the handler below, so a database that did not open is logged like a failed
        // query.
        if (!db.con)
            throw core::DbError(0, QStringLiteral("the main database is not available"));
        const auto rows = db.con->query<core::IMPOSTAZIONI>(
            QStringLiteral("SELECT versione FROM IMPOSTAZIONI"));
        db.con->close();
        if (rows.isEmpty())
            throw core::DbError(0, QStringLiteral("IMPOSTAZIONI has no row"));
        g.VersioneDbInterna = rows.first().versione;
    } catch (const std::exception &error) {
        g.VersioneDbInterna = 0;
        qCWarning(lcStartup).noquote()
            << QStringLiteral("Agg.DB: ") + QString::fromUtf8(error.what());
    }
}

} // namespace startup
