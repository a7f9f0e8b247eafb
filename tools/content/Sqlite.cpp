/*
 * A thin RAII layer over the SQLite C API that turns error codes into Error exceptions. A Database
 * owns the connection, while a Statement owns its prepared statement and only borrows the
 * connection. Statements must therefore be destroyed before their Database. The usual cycle is
 * bind, step, then reset before the next row.
 */
#include "Sqlite.h"

#include <sqlite3.h>

namespace sqlite {

namespace {
[[noreturn]] void fail(sqlite3 *db, const char *what)
{
    throw Error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}
} // namespace

Database::Database(const QString &path, Mode mode)
{
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
        : mode == Mode::ReadWrite            ? SQLITE_OPEN_READWRITE
                                             : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, flags | SQLITE_OPEN_FULLMUTEX, nullptr)
        != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. The message is copied before the
        // close that frees it, and the close is done here because a throwing constructor never
        // runs the destructor.
        const std::string message = "cannot open " + path.toStdString() + ": "
            + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        db = nullptr;
        throw Error(message);
    }
    // Waits up to 5 seconds for another connection's lock before reporting busy.
    sqlite3_busy_timeout(db, 5000);
}

Database::~Database()
{
    sqlite3_close(db);
}

void Database::exec(const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, sql);
}

Statement::Statement(sqlite3 *db, const char *sql)
    : db(db)
{
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        fail(db, sql);
}

Statement::~Statement()
{
    sqlite3_finalize(statement);
}

Statement &Statement::bind(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // Indexes start at 1. SQLITE_TRANSIENT makes SQLite copy the bytes, as utf8 dies on return.
    if (sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT)
        != SQLITE_OK)
        fail(db, "bind");
    return *this;
}

Statement &Statement::bind(int index, qint64 value)
{
    if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK)
        fail(db, "bind");
    return *this;
}

Statement &Statement::bind(int index, const QByteArray &blob)
{
    if (sqlite3_bind_blob(statement, index, blob.constData(), int(blob.size()), SQLITE_TRANSIENT)
        != SQLITE_OK)
        fail(db, "bind");
    return *this;
}

bool Statement::step()
{
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    fail(db, sqlite3_sql(statement));
}

void Statement::reset()
{
    sqlite3_reset(statement);
    // sqlite3_reset() keeps the bound values, so they are cleared separately to stop one row
    // leaking into the next.
    sqlite3_clear_bindings(statement);
}

QString Statement::text(int column) const
{
    // Fetch the text before its byte count: the fetch may convert the value to UTF-8 and change
    // its length. Columns start at 0, and NULL gives an empty string.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(statement, column));
}

qint64 Statement::integer(int column) const
{
    return sqlite3_column_int64(statement, column);
}

QByteArray Statement::blob(int column) const
{
    const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, column));
    return QByteArray(data, sqlite3_column_bytes(statement, column));
}

} // namespace sqlite
