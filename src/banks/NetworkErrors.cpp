/*
 * Turns a request's error text and HTTP status into one Italian sentence. The tests run from top
 * to bottom and the first match wins, so their order decides what a text that fits several of them
 * gives; a text that fits none gets the closing sentence.
 */
#include "banks/NetworkErrors.h"

#include "engine/services/RequestLimits.h"

namespace banks {

QString networkErrorText(const QString &error, int httpStatus)
{
    // The status is checked before the text: a 503 gives "(codice 503)" whatever the error says.
    if (httpStatus >= 400)
        return QStringLiteral("Il server non è disponibile (codice %1)").arg(httpStatus);
    const auto says = [&error](const char *words) {
        return error.contains(QLatin1String(words), Qt::CaseInsensitive);
    };
    // The network's own limits already read in Italian; the deadline is said more plainly.
    if (error == engine::requestErrors::timedOut || says("timed out"))
        return QStringLiteral("Il server non ha risposto in tempo");
    if (error == engine::requestErrors::tooLarge || error == engine::requestErrors::noRoom)
        return error;
    if (says("refused"))
        return QStringLiteral("Il server ha rifiutato la connessione");
    // Both parts must occur, so a host name standing between "host" and "not found" does no harm.
    if (says("host") && says("not found"))
        return QStringLiteral("Server non trovato: controlla la connessione");
    if (says("ssl") || says("certificate"))
        return QStringLiteral("Il certificato del server non è stato accettato");
    if (says("server replied"))
        return QStringLiteral("Il server non è disponibile");
    return QStringLiteral("Impossibile contattare il server");
}

} // namespace banks
