#include "banks/DownloadBody.h"

#include "banks/BanksLog.h"
#include "wire/Encoding.h"
#include "wire/Records.h"

namespace banks {

DownloadBody leggiCorpo(const QByteArray &bytes, const QString &idConcorso)
{
    std::optional<QString> text = wire::decodeUtf7(bytes);
    if (!text) {
        qCInfo(lcBanks).noquote() << QStringLiteral("errore UTF7 concorso:") + idConcorso;
        text = QString::fromUtf8(bytes);
    }
    DownloadBody body;
    body.records = wire::splitRecords(*text);
    body.count = wire::recordCount(body.records.first());
    return body;
}

EsitoRisposta esitoRisposta(const QString &errore, int count)
{
    if (!errore.isEmpty())
        return EsitoRisposta::RichiestaFallita;
    if (count <= 0)
        return EsitoRisposta::NonTrovato;
    return EsitoRisposta::DaImportare;
}

} // namespace banks
