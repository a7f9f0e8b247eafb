/*
 * Builds the form that asks for a battery and the one that reports it as not found. The report
 * starts as a copy of the download form, so a field added to or changed in richiestaBatteria shows
 * up in both.
 */
#include "banks/ServerRequests.h"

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

FormRequest segnalazioneBatteriaMancante(const core::Config &config, const QString &idConcorso,
                                         const QString &idMateria)
{
    FormRequest report = richiestaBatteria(config, idConcorso, idMateria);
    // Only the address and limits are replaced; the three download fields stay in front, and the
    // message and e-mail fields follow them.
    report.address = core::serverAddress(config, core::messagePath);
    report.limits = engine::RequestLimits::page();
    report.fields.append({ QStringLiteral("messaggio_da_passare"),
                           QStringLiteral("ATTENZIONE!!! ") + QStringLiteral("Sistema Android - ")
                               + QStringLiteral(" Database non trovato: Id_Concorso=") + idConcorso
                               + QStringLiteral(" Id_Materia") + idMateria });
    report.fields.append({ QStringLiteral("email_da_passare"), QString() });
    return report;
}

} // namespace banks
