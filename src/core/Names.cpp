#include "core/Names.h"

namespace core {

QString NomeDB(const QString &idConcorso)
{
    if (idConcorso.isEmpty())
        return QStringLiteral("basedati.db");
    return QStringLiteral("basedati_") + idConcorso + QStringLiteral(".db");
}

bool BatteriaPersonalizzata(const QString &id)
{
    return id.startsWith(QStringLiteral("pers_"));
}

QString NoSSL(const QString &address)
{
    QString plain = address;
    return plain.replace(QStringLiteral("https"), QStringLiteral("http"));
}

} // namespace core
