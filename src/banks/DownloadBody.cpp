#include "banks/DownloadBody.h"

#include "banks/BanksLog.h"
#include "wire/Encoding.h"
#include "wire/Records.h"
#include "wire/Separators.h"

namespace banks {

namespace {

// About a frame's share of decoding: a piece of this many bytes decodes in a fraction of a
// millisecond.
constexpr qsizetype pieceBytes = 16 * 1024;

bool isBase64(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
        || c == '/';
}

// Hands every byte of the body to `take(position, byte)`, reading it a large piece at a time.
template<class Take> void eachByte(const engine::Body &body, Take take)
{
    constexpr qsizetype readBytes = 256 * 1024;
    for (qsizetype at = 0; at < body.size(); at += readBytes) {
        const QByteArray piece = body.read(at, readBytes);
        for (qsizetype i = 0; i < piece.size(); ++i)
            take(at + i, piece[i]);
    }
}

// Where a UTF-7 body can be cut so that each piece decodes on its own as it would within the
// whole: only between characters written directly, never inside a "+…-" run of base64 (whose
// closing "-" belongs to the run).
QList<qsizetype> utf7Cuts(const engine::Body &body)
{
    QList<qsizetype> cuts { 0 };
    bool inRun = false;
    bool afterPlus = false; // a "+" written directly: a run starts, unless "-" follows ("+-")
    eachByte(body, [&](qsizetype i, char c) {
        if (afterPlus) {
            afterPlus = false;
            if (c == '-')
                return; // "+-" is a plain "+"
            inRun = true;
        }
        if (inRun) {
            if (isBase64(c))
                return;
            inRun = false;
            if (c == '-')
                return; // the run's end, absorbed
        }
        if (i - cuts.last() >= pieceBytes)
            cuts.append(i);
        afterPlus = c == '+';
    });
    return cuts;
}

// Cuts between whole UTF-8 sequences: before an ASCII byte.
QList<qsizetype> utf8Cuts(const engine::Body &body)
{
    QList<qsizetype> cuts { 0 };
    eachByte(body, [&](qsizetype i, char c) {
        if (i - cuts.last() >= pieceBytes && uchar(c) < 0x80)
            cuts.append(i);
    });
    return cuts;
}

} // namespace

DownloadBody readBody(const QByteArray &bytes, const QString &idConcorso)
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

BodyRecords openBody(engine::Body bytes, const QString &idConcorso)
{
    BodyRecords body;
    body.bytes = std::move(bytes);
    body.cuts = utf7Cuts(body.bytes);
    for (int i = 0; i < body.cuts.size() && body.utf7; ++i)
        body.utf7 = !body.decodePiece(i).isNull();
    if (!body.utf7) {
        qCInfo(lcBanks).noquote() << QStringLiteral("errore UTF7 concorso:") + idConcorso;
        body.cuts = utf8Cuts(body.bytes);
    }
    body.ended = false;
    BodyRecords first = body;
    body.announced = wire::recordCount(first.next().value_or(QString()));
    return body;
}

// A null string when the piece is not UTF-7 (the empty string is not null).
QString BodyRecords::decodePiece(int index) const
{
    const qsizetype start = cuts[index];
    const qsizetype end = index + 1 < cuts.size() ? cuts[index + 1] : bytes.size();
    const QByteArray piece = bytes.read(start, end - start);
    if (!utf7)
        return QString::fromUtf8(piece);
    const std::optional<QString> text = wire::decodeUtf7(piece);
    return text ? (text->isNull() ? QString(QLatin1String("")) : *text) : QString();
}

std::optional<QString> BodyRecords::next()
{
    if (ended)
        return std::nullopt;
    for (;;) {
        const qsizetype at = pending.indexOf(wire::recordSeparator);
        if (at >= 0) {
            QString record = pending.left(at);
            pending.remove(0, at + wire::recordSeparator.size());
            return record;
        }
        if (nextPiece >= cuts.size())
            break;
        pending += decodePiece(nextPiece++);
    }
    ended = true; // what is left is the last record
    return std::exchange(pending, QString());
}

BodyOutcome bodyOutcome(const QString &errore, int count)
{
    if (!errore.isEmpty())
        return BodyOutcome::RequestFailed;
    if (count <= 0)
        return BodyOutcome::NotFound;
    return BodyOutcome::ToImport;
}

} // namespace banks
