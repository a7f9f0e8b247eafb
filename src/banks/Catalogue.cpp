/*
 * Answers the new-battery dialogs with queries on the main database, each choice feeding the next:
 * a body's id gives its competition names, id and name give the years, and a year's id gives the
 * title. The functions keep no state, and a core::DbError passes through to the caller.
 */
#include "banks/Catalogue.h"

namespace banks {

using core::CONCORSI;

QList<CONCORSI> bodies(core::Connection &main)
{
    return main.query<CONCORSI>(QStringLiteral("SELECT DISTINCT ente,id_ente FROM concorsi"));
}

QStringList competitionsOfBody(core::Connection &main, const QString &bodyId)
{
    QStringList names;
    const auto rows = main.query<CONCORSI>(
        QStringLiteral("SELECT DISTINCT NAME FROM concorsi where id_ente =?"), bodyId);
    for (const CONCORSI &row : rows)
        names.append(row.name);
    return names;
}

QList<CONCORSI> yearsToDownload(core::Connection &main, const QString &bodyId, const QString &name,
                                const QStringList &alreadyDownloaded)
{
    QList<CONCORSI> years;
    const auto rows = main.query<CONCORSI>(
        QStringLiteral("SELECT ID,ANNO,NAME FROM concorsi where id_ente =? and name=? ORDER BY "
                       "ANNO"),
        bodyId, name);
    // Filtering keeps the order by year: with 2019, 2020 and 2021 found and the id of 2020 already
    // downloaded, 2019 and 2021 remain.
    for (const CONCORSI &row : rows) {
        if (!alreadyDownloaded.contains(row.id))
            years.append(row);
    }
    return years;
}

std::optional<QString> competitionTitle(core::Connection &main, const QString &id)
{
    const auto rows = main.query<CONCORSI>(
        QStringLiteral("SELECT complete_name, NAME FROM concorsi where id =?"), id);
    // Only a missing row gives std::nullopt; a row with an empty title still returns that title.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().complete_name;
}

QString competitionOfSubject(core::Connection &main, const QString &idMateria)
{
    const auto rows = main.query<core::MATERIE_CONCORSI>(
        QStringLiteral(
            "SELECT name,id_concorso FROM materie_concorsi where sel = 1 AND id_materia =?"),
        idMateria);
    // The query sets no order, so among several matches the database decides which comes first.
    return rows.isEmpty() ? QString() : rows.first().id_concorso;
}

int batteryCount(core::Connection &main)
{
    return int(
        main.query<core::SCARICATI>(QStringLiteral("SELECT id_concorso FROM SCARICATI")).size());
}

} // namespace banks
