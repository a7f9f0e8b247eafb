#include "banks/Catalogue.h"

namespace banks {

using core::CONCORSI;

QList<CONCORSI> enti(core::Connection &main)
{
    return main.query<CONCORSI>(QStringLiteral("SELECT DISTINCT ente,id_ente FROM concorsi"));
}

QStringList concorsiDellEnte(core::Connection &main, const QString &idEnte)
{
    QStringList names;
    const auto rows = main.query<CONCORSI>(
        QStringLiteral("SELECT DISTINCT NAME FROM concorsi where id_ente =?"), idEnte);
    for (const CONCORSI &row : rows)
        names.append(row.name);
    return names;
}

QList<CONCORSI> anniDaScaricare(core::Connection &main, const QString &idEnte, const QString &name,
                                const QStringList &scaricati)
{
    QList<CONCORSI> anni;
    const auto rows = main.query<CONCORSI>(
        QStringLiteral("SELECT ID,ANNO,NAME FROM concorsi where id_ente =? and name=? ORDER BY "
                       "ANNO"),
        idEnte, name);
    for (const CONCORSI &row : rows) {
        if (!scaricati.contains(row.id))
            anni.append(row);
    }
    return anni;
}

std::optional<QString> titoloConcorso(core::Connection &main, const QString &id)
{
    const auto rows = main.query<CONCORSI>(
        QStringLiteral("SELECT complete_name, NAME FROM concorsi where id =?"), id);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().complete_name;
}

QString concorsoDellaMateria(core::Connection &main, const QString &idMateria)
{
    const auto rows = main.query<core::MATERIE_CONCORSI>(
        QStringLiteral(
            "SELECT name,id_concorso FROM materie_concorsi where sel = 1 AND id_materia =?"),
        idMateria);
    return rows.isEmpty() ? QString() : rows.first().id_concorso;
}

int numeroBatterie(core::Connection &main)
{
    return int(
        main.query<core::SCARICATI>(QStringLiteral("SELECT id_concorso FROM SCARICATI")).size());
}

} // namespace banks
