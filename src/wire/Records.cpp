/*
 * Reads and writes the text of a question download. On the way in, splitRecords() cuts the body,
 * recordCount() reads the announced number and readQuestion() picks each field by its key through
 * GetDataValue(), so the order of fields does not matter. On the way out, composeBody() joins the
 * records built by appendRecord() and encodeBody() turns the text into bytes. The format has no
 * escape for separators, so the writer refuses values that hold one.
 */
#include "wire/Records.h"

#include "wire/Encoding.h"
#include "wire/Separators.h"

#include <stdexcept>

namespace wire {

QStringList splitRecords(const QString &body)
{
    return body.split(recordSeparator, Qt::KeepEmptyParts);
}

QString GetDataValue(const QString &record, const QString &key)
{
    const QStringView view(record);
    qsizetype start = 0;
    // For "#-t:" in "#-i:7|@#-t:Ciao" the first field ends at 5, start moves to 7, and the second
    // field gives "Ciao".
    for (;;) {
        const qsizetype end = view.indexOf(fieldSeparator, start);
        // The last field has no separator after it; a length of -1 takes the rest of the record.
        const QStringView field = view.mid(start, end < 0 ? -1 : end - start);
        // The colon that ends a key keeps similar keys apart: "#-i:" does not match "#-ia:5", nor
        // "#-r:" a field "#-r1:".
        if (field.startsWith(key))
            return field.mid(key.size()).toString();
        if (end < 0)
            return QString();
        start = end + fieldSeparator.size();
    }
}

int recordCount(const QString &record0)
{
    bool ok = false;
    const int count = GetDataValue(record0, keys::count).trimmed().toInt(&ok);
    return ok ? count : 0;
}

std::optional<QuestionRecord> readQuestion(const QString &record)
{
    QuestionRecord q;
    bool idOk = false;
    bool correttaOk = false;
    q.id = GetDataValue(record, keys::id).trimmed().toLongLong(&idOk);
    q.corretta = GetDataValue(record, keys::corretta).trimmed().toInt(&correttaOk);
    // Only the two numbers are required; a missing text field reads as "" and the record is still
    // accepted.
    if (!idOk || !correttaOk)
        return std::nullopt;
    q.idMateria = GetDataValue(record, keys::idMateria);
    q.testo = GetDataValue(record, keys::testo);
    q.immagine = GetDataValue(record, keys::immagine);
    for (size_t i = 0; i < q.risposte.size(); ++i)
        q.risposte[i] = GetDataValue(record, keys::risposte[i]);
    q.idConcorso = GetDataValue(record, keys::idConcorso);
    return q;
}

namespace {

void appendField(QString &record, const QString &key, const QString &value)
{
    // Written as it is, "a|@b" would read back as "a", with "b" left as a stray field.
    if (value.contains(fieldSeparator) || value.contains(recordSeparator))
        throw std::invalid_argument("a value of field " + key.toStdString()
                                    + " holds a wire separator");
    if (!record.isEmpty())
        record += fieldSeparator;
    record += key;
    record += value;
}

void appendRecord(QString &out, const QuestionRecord &q, std::optional<int> count)
{
    // Built apart from out, because appendField() takes an empty string as the start of a record,
    // and out may already hold earlier records.
    QString record;
    record.reserve(q.testo.size() + 256);
    if (count)
        appendField(record, keys::count, QString::number(*count));
    appendField(record, keys::id, QString::number(q.id));
    appendField(record, keys::idMateria, q.idMateria);
    appendField(record, keys::testo, q.testo);
    appendField(record, keys::immagine, q.immagine);
    // All five answers are written, an absent one as a key with nothing after it.
    for (size_t i = 0; i < q.risposte.size(); ++i)
        appendField(record, keys::risposte[i], q.risposte[i]);
    appendField(record, keys::corretta, QString::number(q.corretta));
    appendField(record, keys::idConcorso, q.idConcorso);
    out += record;
}

} // namespace

QString writeRecord(const QuestionRecord &question, std::optional<int> count)
{
    QString record;
    appendRecord(record, question, count);
    return record;
}

QString composeBody(const QList<QuestionRecord> &questions)
{
    // With no question to carry the count it goes alone; splitRecords() then gives "#-r:0" and an
    // empty last piece.
    if (questions.isEmpty())
        return keys::count + QLatin1Char('0') + recordSeparator;
    QString body;
    body.reserve(questions.size() * 400);
    for (qsizetype i = 0; i < questions.size(); ++i) {
        // With three questions, record 0 starts with "#-r:3" and the other two start with their
        // id.
        appendRecord(body, questions[i],
                     i == 0 ? std::optional<int>(int(questions.size())) : std::nullopt);
        body += recordSeparator;
    }
    return body;
}

QByteArray encodeBody(const QList<QuestionRecord> &questions)
{
    return encodeUtf7(composeBody(questions));
}

} // namespace wire
