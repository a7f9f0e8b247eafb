/*
 * Reads and writes the rows of the RISPOSTE table in one battery file. Each query or update goes
 * through open() for a connection of its own, so no state passes between calls except the battery
 * id. Single-row reads share selectAll and firstRow, which turn an empty result into nullopt, and
 * parameters are bound through numbers(). drawExam is the one operation that may run several
 * statements, and when it excludes answered questions it holds them in a single transaction.
 */
#include "quiz/QuestionStore.h"

#include "core/Basedati.h"
#include "core/Names.h"
#include "engine/storage/DataFolder.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace quiz {

namespace {
// The trailing space lets a WHERE clause follow directly, and an empty clause still leaves a valid
// statement.
const QString selectAll = QStringLiteral("SELECT * FROM RISPOSTE ");

std::optional<core::RISPOSTE> firstRow(const QList<core::RISPOSTE> &rows)
{
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// Whole numbers as bound values.
template<class... Ints> core::SqlValues numbers(Ints... values)
{
    // The fold appends in argument order, so the first argument binds to the first "?" and so on.
    // The explicit qint64 lets int and qsizetype callers share one alternative of the value type.
    core::SqlValues bound;
    (bound.append(core::SqlValue(std::in_place_type<qint64>, values)), ...);
    return bound;
}

QList<int> ids(const QList<core::RISPOSTE> &rows)
{
    QList<int> out;
    out.reserve(rows.size());
    for (const core::RISPOSTE &row : rows)
        out.append(row._id);
    return out;
}

} // namespace

QuestionStore::QuestionStore(QString Last_Id_Concorso)
    : id(std::move(Last_Id_Concorso))
{
}

core::Connection QuestionStore::open() const
{
    const QString file = core::NomeDB(id);
    // This test has to come before the file name reaches Basedati below. An empty id skips it,
    // because that stands for the main file.
    if (!id.isEmpty() && !QFileInfo::exists(engine::DataFolder::filePath(file)))
        throw core::DbError(SQLITE_CANTOPEN,
                            QStringLiteral("the battery file %1 is missing").arg(file));
    core::Basedati db(core::NomeDB(QString()), file);
    if (!db.con)
        throw core::DbError(SQLITE_CANTOPEN, QStringLiteral("%1 cannot be opened").arg(file));
    // Moved out because db ends with this method, while the caller goes on using the connection.
    return std::move(*db.con);
}

std::optional<core::RISPOSTE> QuestionStore::byId(int questionId) const
{
    core::Connection db = open();
    return firstRow(db.queryWith<core::RISPOSTE>(selectAll + QStringLiteral("WHERE _id = ?"),
                                                 numbers(questionId)));
}

std::optional<core::RISPOSTE> QuestionStore::first(const QuestionFilter &filter) const
{
    core::Connection db = open();
    // An empty filter must drop the word WHERE as well, or the statement would not parse.
    const QString where
        = filter.isEmpty() ? QString() : QStringLiteral("WHERE ") + filter.condition();
    // The order is explicit: without it the row depends on the index SQLite picks.
    return firstRow(db.queryWith<core::RISPOSTE>(
        selectAll + where + QStringLiteral(" ORDER BY _id LIMIT 1"), filter.values()));
}

std::optional<core::RISPOSTE> QuestionStore::after(int questionId,
                                                   const QuestionFilter &filter) const
{
    core::Connection db = open();
    // The id goes in first because its "?" stands before those of the filter condition.
    core::SqlValues values = numbers(questionId);
    values.append(filter.values());
    const QString condition
        = filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter.condition();
    // The strict ">" keeps the current question from coming back, and the ascending order steps
    // over gaps: with ids 3, 7 and 9, the question after 3 is 7.
    return firstRow(db.queryWith<core::RISPOSTE>(selectAll + QStringLiteral("WHERE _id > ?")
                                                     + condition
                                                     + QStringLiteral(" ORDER BY _id LIMIT 1"),
                                                 values));
}

QList<int> QuestionStore::drawExam(int n, bool excludeAnswered) const
{
    QList<int> drawn;
    // For n of 0 or less the battery is not opened and the result is an empty list.
    if (n > 0) {
        core::Connection db = open();
        if (!excludeAnswered) {
            drawn = ids(db.queryWith<core::RISPOSTE>(
                QStringLiteral("SELECT _id FROM RISPOSTE ORDER BY RANDOM() LIMIT ?"), numbers(n)));
        } else {
            core::Transaction transaction(db, core::Transaction::Mode::Immediate);
            drawn = ids(db.queryWith<core::RISPOSTE>(
                QStringLiteral("SELECT _id FROM RISPOSTE WHERE indice IS NULL "
                               "ORDER BY RANDOM() LIMIT ?"),
                numbers(n)));
            // Taken before the second draw appends to the list. With n = 40 and 30 never-answered
            // questions, marked is 30, the second query fetches up to 40 - 30 = 10, and the 30
            // marks then go back to NULL.
            const qsizetype marked = drawn.size();
            if (marked < n) {
                for (int questionId : std::as_const(drawn))
                    db.executeWith(QStringLiteral("UPDATE RISPOSTE SET indice = 50 WHERE _id = ?"),
                                   numbers(questionId));
                // A NULL level does not satisfy "!= 50" either: the rest are answered questions.
                drawn.append(ids(db.queryWith<core::RISPOSTE>(
                    QStringLiteral("SELECT _id FROM RISPOSTE WHERE indice != 50 "
                                   "ORDER BY RANDOM() LIMIT ?"),
                    numbers(n - marked))));
                if (marked > 0)
                    db.execute(
                        QStringLiteral("UPDATE RISPOSTE SET indice = NULL WHERE indice = 50"));
            }
            transaction.commit();
        }
    }
    // LIMIT already bounds the draw, so this only pads: 25 rows for n = 40 give 15 zeros at the
    // end, which QuizRun::readId takes as positions without a question.
    drawn.resize(qMax(n, 0), 0);
    return drawn;
}

void QuestionStore::saveAnswer(int questionId, int level, int selezionato) const
{
    core::Connection db = open();
    // The values bind in the order of the statement, so the id comes last. An id with no row
    // changes nothing and raises no error.
    db.executeWith(QStringLiteral("UPDATE RISPOSTE SET indice = ?, selezionato = ? WHERE _id = ?"),
                   numbers(level, selezionato, questionId));
}

void QuestionStore::saveFavourite(int questionId, bool on) const
{
    core::Connection db = open();
    db.executeWith(QStringLiteral("UPDATE RISPOSTE SET preferito = ? WHERE _id = ?"),
                   numbers(on ? 1 : 0, questionId));
}

} // namespace quiz
