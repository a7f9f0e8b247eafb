#include "core/TemplateUpgrade.h"

#include "core/Database.h"
#include "core/Logging.h"

#include <QSet>
#include <QStringList>
#include <memory>
#include <sqlite3.h>

namespace core {

namespace {

// The user's tables, with the columns of our schema that are carried (the key first). Only
// these fixed names ever enter the statements below.
struct Carry {
    const char *table;
    QStringList columns;
    const char *insert; // the verb: the old row replaces the template's, or joins it
    QStringList progress; // RISPOSTE: what the old row gives a question the template has too
};

const Carry carries[] = {
    { "SCARICATI", { "id_concorso", "descrizione" }, "INSERT OR REPLACE", {} },
    { "SCARICATI_MATERIE",
      { "id_concorso", "id_materia", "id_concorsoReale", "name" },
      "INSERT OR REPLACE",
      {} },
    { "RISPOSTE",
      { "_id", "idmateria", "testo", "immagine", "commento", "indice", "risposta1", "risposta2",
        "risposta3", "risposta4", "risposta5", "corretta", "preferito", "idconcorso",
        "selezionato" },
      "INSERT",
      { "indice", "selezionato", "preferito" } },
    { "STATISTICHE",
      { "inviato", "data", "domande", "esatte", "esame", "tempo", "puntiXGruppi", "svolti",
        "punti" },
      "INSERT",
      {} },
};

[[noreturn]] void fail(sqlite3 *db, const QString &what)
{
    const int code = sqlite3_extended_errcode(db);
    const int systemError = systemErrorOf(db, code);
    throw DbError(code, what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db)),
                  systemError);
}

using StatementPtr = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)>;
StatementPtr prepare(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        fail(db, QStringLiteral("cannot prepare \"%1\"").arg(sql));
    return StatementPtr(stmt, &sqlite3_finalize);
}

// The carried columns the old table has; empty when it has none of them (or no such table).
QStringList columnsOf(Connection &old, const Carry &carry)
{
    struct Name {
        QString name;
        static const auto &columns()
        {
            static const std::array<Column<Name>, 1> c { { column<&Name::name>("name") } };
            return c;
        }
    };
    QSet<QString> present;
    for (const Name &n : old.query<Name>(QStringLiteral("SELECT name FROM pragma_table_info(?)"),
                                         QString::fromLatin1(carry.table)))
        present.insert(n.name.toLower());
    QStringList kept;
    for (const QString &c : carry.columns)
        if (present.contains(c.toLower()))
            kept.append(c);
    return kept;
}

// Copies the rows of one table, value by value: SQLite converts each text into the new file's
// encoding, so an old file in UTF-8 gives its rows as well as one in UTF-16.
int copyRows(Connection &old, Connection &fresh, const Carry &carry, const QStringList &columns)
{
    const QString table = QString::fromLatin1(carry.table);
    QString insert = QStringLiteral("%1 INTO main.%2 (%3) VALUES (%4)")
                         .arg(QLatin1String(carry.insert), table,
                              columns.join(QStringLiteral(", ")), placeholders(columns.size()));
    if (!carry.progress.isEmpty()) {
        // A question the new template holds too keeps its new text and takes the old progress.
        QStringList set;
        for (const QString &c : carry.progress)
            if (columns.contains(c))
                set.append(QStringLiteral("%1 = excluded.%1").arg(c));
        insert += set.isEmpty() ? QStringLiteral(" ON CONFLICT DO NOTHING")
                                : QStringLiteral(" ON CONFLICT(%1) DO UPDATE SET %2")
                                      .arg(columns.first(), set.join(QStringLiteral(", ")));
    }
    const StatementPtr read = prepare(
        old.handle(),
        QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), table));
    const StatementPtr write = prepare(fresh.handle(), insert);
    int rows = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
        for (int c = 0; c < int(columns.size()); ++c)
            sqlite3_bind_value(write.get(), c + 1, sqlite3_column_value(read.get(), c));
        if (sqlite3_step(write.get()) != SQLITE_DONE)
            fail(fresh.handle(), QStringLiteral("a row of %1 cannot be carried").arg(table));
        sqlite3_reset(write.get());
        ++rows;
    }
    if (rc != SQLITE_DONE)
        fail(old.handle(), QStringLiteral("the rows of %1 cannot be read").arg(table));
    return rows;
}

// The old file holds nothing that can be read (not a database, damaged): replacing it loses
// nothing. A full disk or an I/O error is not such a case.
bool unreadable(const DbError &error)
{
    const int primary = error.code() & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

} // namespace

bool carryUserRows(const QString &oldFile, const QString &newFile)
{
    try {
        Connection fresh = Connection::open(newFile);
        Connection old = Connection::open(oldFile);
        // The first read tells a file that is no database at all.
        old.query<IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM sqlite_master"));
        fresh.executeScript(QStringLiteral("BEGIN IMMEDIATE"));
        for (const Carry &carry : carries) {
            const QStringList columns = columnsOf(old, carry);
            if (columns.isEmpty()) {
                qCWarning(lcDb).noquote()
                    << "Rows of" << carry.table << "not carried over: the old file has none";
                continue;
            }
            fresh.executeScript(QStringLiteral("SAVEPOINT carry"));
            try {
                const int rows = copyRows(old, fresh, carry, columns);
                qCInfo(lcDb).noquote() << rows << "rows of" << carry.table << "carried over";
            } catch (const DbError &error) {
                // A table the old file has in another shape, or damaged: the others still go.
                if (error.isStorageFailure())
                    throw;
                qCWarning(lcDb).noquote()
                    << "Rows of" << carry.table << "not carried over:" << error.message();
                fresh.executeScript(QStringLiteral("ROLLBACK TO carry"));
            }
            fresh.executeScript(QStringLiteral("RELEASE carry"));
        }
        fresh.executeScript(QStringLiteral("COMMIT"));
        qCInfo(lcDb).noquote() << "User rows carried over to the new database";
        return true;
    } catch (const DbError &error) {
        if (unreadable(error)) {
            qCWarning(lcDb).noquote() << "The old database" << oldFile
                                      << "is unreadable; nothing of it is kept:" << error.message();
            return true;
        }
        qCWarning(lcDb).noquote() << "User rows not carried over:" << error.message();
        return false;
    }
}

} // namespace core
