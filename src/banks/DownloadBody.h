#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The body of a battery download, read as far as the outcome of the request needs.
namespace banks {

struct DownloadBody {
    QStringList records;
    // The number of question records that record 0 announces; 0 when it is missing or
    // unreadable.
    int count = 0;
};

// Decodes the body as UTF-7; when it is not UTF-7, logs "errore UTF7 concorso:" + idConcorso
// and reads it as UTF-8. Then cuts it into records and reads the count.
DownloadBody leggiCorpo(const QByteArray &bytes, const QString &idConcorso);

// What a finished request leads to, in the order the outcomes are checked.
enum class EsitoRisposta {
    RichiestaFallita, // "Errore! " + the error text; nothing registered for this unit
    NonTrovato, // "Database non trovato!" and the missing-battery report; the pass ends
    DaImportare, // open the battery file and import
};
EsitoRisposta esitoRisposta(const QString &errore, int count);

} // namespace banks
