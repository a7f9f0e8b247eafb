#pragma once

#include "engine/services/Body.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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
DownloadBody readBody(const QByteArray &bytes, const QString &idConcorso);

// The records of a body handed out one at a time, in order, as the import asks for them. The
// body stays as it came and is decoded a piece at a time: a large battery is never held whole
// as text, nor split. Copies share the body.
class BodyRecords {
public:
    BodyRecords() = default;

    // The next record; std::nullopt after the last one. A body that ends with the record
    // separator has an empty last record, as when it is cut whole.
    std::optional<QString> next();
    // The number of question records that record 0 announces, as in DownloadBody.
    int count() const { return announced; }

private:
    friend BodyRecords openBody(engine::Body bytes, const QString &idConcorso);
    QString decodePiece(int index) const;

    engine::Body bytes;
    QList<qsizetype> cuts; // where the pieces start; each decodes on its own
    bool utf7 = true;
    int nextPiece = 0;
    QString pending; // decoded text not handed out yet
    bool ended = true;
    int announced = 0;
};

// The same reading as leggiCorpo (the UTF-7 check with its log line and the UTF-8 fallback,
// the count), done by decoding the body once without keeping the text. For a large body this
// takes longer than a frame: the pass runs it on a worker thread. The body may be in a file.
BodyRecords openBody(engine::Body bytes, const QString &idConcorso);
inline BodyRecords openBody(QByteArray bytes, const QString &idConcorso)
{
    return openBody(engine::Body(std::move(bytes)), idConcorso);
}

// What a finished request leads to, in the order the outcomes are checked.
enum class BodyOutcome {
    RequestFailed, // "Errore! " + the error text; nothing registered for this unit
    NotFound, // "Database non trovato!" and the missing-battery report; the pass ends
    ToImport, // open the battery file and import
};
BodyOutcome bodyOutcome(const QString &errore, int count);

} // namespace banks
