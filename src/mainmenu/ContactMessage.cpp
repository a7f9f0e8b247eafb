#include "mainmenu/ContactMessage.h"

#include "core/Names.h"
#include "engine/services/Network.h"

namespace mainmenu::contatto {

std::optional<QString> rifiuto(const QString &messaggio, const QString &email)
{
    if (messaggio.isEmpty())
        return termini::inserireMessaggio;
    if (messaggio.size() <= piuCortoRifiutato)
        return termini::messaggioBreve;
    if (messaggio.trimmed().size() > messaggioMassimo)
        return termini::messaggioLungo;
    if (email.trimmed().size() > emailMassima)
        return termini::emailLunga;
    return std::nullopt;
}

Modulo modulo(const core::Config &config, const QString &messaggio, const QString &email)
{
    // The maker's web server as its download endpoint is reached: https, or plain http for a
    // plain-HTTP test server.
    const QString scheme = QUrl(config.ParolaW).scheme() == QLatin1String("http")
        ? QStringLiteral("http")
        : QStringLiteral("https");
    return { QUrl(scheme + QStringLiteral("://") + config.ServerHost + percorso),
             { { QStringLiteral("messaggio_da_passare"),
                 QStringLiteral("Sistema Android - ") + messaggio.trimmed() },
               { QStringLiteral("email_da_passare"), email.trimmed() } } };
}

QUrl indirizzoRiprova(const core::Config &config, const QUrl &indirizzo)
{
    if (!config.AllowPlainHttpRetry)
        return indirizzo;
    return QUrl(core::NoSSL(indirizzo.toString()));
}

bool inviato(const engine::Request &reply)
{
    return !reply.failed() && reply.bytes() == "OK";
}

} // namespace mainmenu::contatto
