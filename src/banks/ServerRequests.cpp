#include "banks/ServerRequests.h"

#include "core/Names.h"

namespace banks {

FormRequest richiestaBatteria(const core::Config &config, const QString &idConcorso,
                              const QString &idMateria)
{
    return { QUrl(config.ParolaW),
             { { QStringLiteral("password"), config.Parola },
               { QStringLiteral("concorso"), idConcorso },
               { QStringLiteral("materia"), idMateria } },
             engine::RequestLimits::download() };
}

QUrl indirizzoRiprova(const core::Config &config, const QUrl &address)
{
    if (!config.AllowPlainHttpRetry)
        return address;
    return QUrl(core::NoSSL(address.toString()));
}

QUrl indirizzoServer(const core::Config &config, const QString &path)
{
    const QString scheme = QUrl(config.ParolaW).scheme() == QLatin1String("http")
        ? QStringLiteral("http")
        : QStringLiteral("https");
    return QUrl(scheme + QStringLiteral("://") + config.ServerHost + path);
}

FormRequest segnalazioneBatteriaMancante(const core::Config &config, const QString &idConcorso,
                                         const QString &idMateria)
{
    FormRequest report = richiestaBatteria(config, idConcorso, idMateria);
    report.address = indirizzoServer(config, percorsoMessaggio);
    report.limits = engine::RequestLimits::page();
    report.fields.append({ QStringLiteral("messaggio_da_passare"),
                           QStringLiteral("ATTENZIONE!!! ") + QStringLiteral("Sistema Android - ")
                               + QStringLiteral(" Database non trovato: Id_Concorso=") + idConcorso
                               + QStringLiteral(" Id_Materia") + idMateria });
    report.fields.append({ QStringLiteral("email_da_passare"), QString() });
    return report;
}

} // namespace banks
