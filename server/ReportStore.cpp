/*
 * Keeps reports in an SQLite table and reads them back. The constructor creates the table and
 * prepares one INSERT, which add() reuses under a lock; list() needs no ReportStore and opens its
 * own read-only connection.
 */
#include "ReportStore.h"

#include "Sqlite.h"

#include <QDateTime>
#include <sqlite3.h>

ReportStore::ReportStore(const QString &databasePath)
    : db(std::make_unique<sqlite::Database>(databasePath, sqlite::Database::Mode::Create))
{
    db->exec("PRAGMA journal_mode=WAL");
    db->exec("PRAGMA synchronous=FULL");
    db->exec("CREATE TABLE IF NOT EXISTS SEGNALAZIONI (id INTEGER PRIMARY KEY AUTOINCREMENT, "
             "ricevuto TEXT NOT NULL, percorso TEXT NOT NULL, messaggio TEXT NOT NULL, "
             "email TEXT, concorso TEXT, materia TEXT)");
    // Prepared after the CREATE TABLE, since SQLite cannot prepare a statement that names a
    // missing table.
    insert = std::make_unique<sqlite::Statement>(
        db->handle(),
        "INSERT INTO SEGNALAZIONI (ricevuto, percorso, messaggio, email, concorso, materia) "
        "VALUES (?,?,?,?,?,?)");
}

ReportStore::~ReportStore() = default;

qint64 ReportStore::add(const Report &report)
{
    // Taken before the lock, so of two simultaneous calls the higher id may carry the earlier
    // time.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    // Held until the rowid is read: the connection remembers one last id, which another insert
    // would overwrite.
    const std::lock_guard guard(lock);
    insert->reset();
    insert->bind(1, now).bind(2, report.percorso).bind(3, report.messaggio);
    insert->bind(4, report.email).bind(5, report.concorso).bind(6, report.materia);
    insert->step(); // autocommit: durable once it returns
    insert->reset();
    return sqlite3_last_insert_rowid(db->handle());
}

QList<Report> ReportStore::list(const QString &databasePath)
{
    sqlite::Database db(databasePath, sqlite::Database::Mode::ReadOnly);
    sqlite::Statement select(db.handle(),
                             "SELECT id, ricevuto, percorso, messaggio, email, concorso, materia "
                             "FROM SEGNALAZIONI ORDER BY id");
    QList<Report> reports;
    // The column numbers follow the SELECT, whose order matches Report's fields.
    while (select.step())
        reports.append({ select.integer(0), select.text(1), select.text(2), select.text(3),
                         select.text(4), select.text(5), select.text(6) });
    return reports;
}
