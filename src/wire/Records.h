#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace wire {

// The keys of a download record; a field is a key immediately followed by its value.
namespace keys {
inline const QString count = QStringLiteral("#-r:"); // record 0 only
inline const QString id = QStringLiteral("#-i:");
inline const QString idMateria = QStringLiteral("#-ia:");
inline const QString testo = QStringLiteral("#-t:");
inline const QString immagine = QStringLiteral("#-m:");
inline const std::array<QString, 5> risposte { QStringLiteral("#-r1:"), QStringLiteral("#-r2:"),
                                               QStringLiteral("#-r3:"), QStringLiteral("#-r4:"),
                                               QStringLiteral("#-r5:") };
inline const QString corretta = QStringLiteral("#-c:");
inline const QString idConcorso = QStringLiteral("#-ic:");
} // namespace keys

// One question as a download record carries it. Answers travel in plain text; absent answers
// 4 and 5 are "".
struct QuestionRecord {
    qint64 id = 0;
    QString idMateria;
    QString testo;
    QString immagine;
    std::array<QString, 5> risposte;
    int corretta = 0;
    QString idConcorso;

    bool operator==(const QuestionRecord &) const = default;
};

// The records of a decoded body, cut at every record separator; empty pieces count, so a body
// that ends with the separator has an empty last record.
QStringList splitRecords(const QString &body);

// The value of key in a record: the first field that starts with key gives the text after it
// (a field ends at the field separator); "" when no field starts with key. A key's text
// quoted inside another field's value is not a match, so a question that quotes "#-c:" keeps
// its own right answer.
QString GetDataValue(const QString &record, const QString &key);

// The count of question records that record 0 announces under "#-r:": a decimal integer,
// blanks around it allowed; 0 when absent or unreadable.
int recordCount(const QString &record0);

// The question of a record; std::nullopt when "#-i:" or "#-c:" is not a decimal integer.
std::optional<QuestionRecord> readQuestion(const QString &record);

// The record of a question; record 0 also carries the count. Throws std::invalid_argument when
// a value holds a separator, which would change the record's layout.
QString writeRecord(const QuestionRecord &question, std::optional<int> count = std::nullopt);

// The text of a whole download body: the records, each followed by the record separator,
// record 0 carrying the count. No questions give the single record "#-r:0".
QString composeBody(const QList<QuestionRecord> &questions);

// composeBody() encoded as UTF-7: the bytes the server sends.
QByteArray encodeBody(const QList<QuestionRecord> &questions);

} // namespace wire
