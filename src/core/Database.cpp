/*
 * Wraps SQLite so that failures surface as DbError and handles are released by destructors.
 * Connection owns the database handle and makes a short-lived Statement for each query or execute,
 * which prepares, binds and steps it. Transaction sends its BEGIN and COMMIT through the same
 * path. Error details are read from the connection right after a failure, before another call can
 * replace them.
 */
#include "core/Database.h"

#include <QFile>
#include <cerrno>
#include <sqlite3.h>

namespace core {

bool isFullStorage(int extendedCode, int systemError)
{
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff gives 10, SQLITE_IOERR.
    const int primary = extendedCode & 0xff;
    return primary == SQLITE_FULL
        || (primary == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT));
}

int systemErrorOf(sqlite3 *db, int extendedCode)
{
    // SQLite records the error of a failing statement's system call, but not of a failing
    // COMMIT's; errno still holds that one, as the calls after it succeed and leave errno alone.
    const int left = errno;
    // For other failures errno may be left over from unrelated work, so it is not reported.
    if ((extendedCode & 0xff) != SQLITE_IOERR)
        return 0;
    const int recorded = db ? sqlite3_system_errno(db) : 0;
    return recorded ? recorded : left;
}

// The text is stored as UTF-8 in runtime_error, which is why message() decodes what() as UTF-8.
DbError::DbError(int code, const QString &message, int systemError)
    : std::runtime_error(message.toStdString())
    , resultCode(code)
    , sysError(systemError)
{
}

bool DbError::isFull() const
{
    return isFullStorage(resultCode, sysError);
}

bool DbError::isStorageFailure() const
{
    return isFull() || (resultCode & 0xff) == SQLITE_IOERR;
}

namespace {
// With a connection, the code and message come from its latest error; the code argument counts
// only without one. The system error is fetched before the message is built, since that work could
// change errno.
[[noreturn]] void fail(sqlite3 *db, int code, const QString &what)
{
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    const int systemError = systemErrorOf(db, extended);
    const QString message
        = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw DbError(extended, what + QStringLiteral(": ") + message, systemError);
}
} // namespace

namespace detail {

Statement::Statement(sqlite3 *connection, const QString &sql, const SqlValues &params)
    : db(connection)
{
    if (!db)
        throw DbError(SQLITE_MISUSE, QStringLiteral("the connection is closed"));
    const QByteArray utf8 = sql.toUtf8();
    const char *tail = nullptr;
    int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, &tail);
    if (rc != SQLITE_OK)
        fail(db, rc, QStringLiteral("cannot prepare \"%1\"").arg(sql));
    // The tail is what SQLite left unparsed. "SELECT 1; " leaves only a space and passes; "SELECT
    // 1; SELECT 2" is refused rather than silently running just the first. A comment after the
    // semicolon is refused as well.
    QByteArray rest(tail ? tail : "");
    if (!rest.replace(';', ' ').trimmed().isEmpty()) {
        // The destructor does not run when a constructor throws, so each failure after a
        // successful prepare must finalize the statement by hand.
        sqlite3_finalize(stmt);
        throw DbError(SQLITE_MISUSE, QStringLiteral("more than one statement in \"%1\"").arg(sql));
    }
    // SQLite treats unbound parameters as NULL, so a missing value would otherwise go unnoticed.
    if (params.size() != sqlite3_bind_parameter_count(stmt)) {
        const int expected = sqlite3_bind_parameter_count(stmt);
        sqlite3_finalize(stmt);
        throw DbError(SQLITE_RANGE,
                      QStringLiteral("\"%1\" takes %2 parameters, %3 given")
                          .arg(sql)
                          .arg(expected)
                          .arg(params.size()));
    }
    int failedAt = 0;
    rc = bindValues(stmt, params, &failedAt);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fail(db, rc, QStringLiteral("cannot bind parameter %1").arg(failedAt));
    }
}

int bindValues(sqlite3_stmt *stmt, const SqlValues &params, int *failedAt)
{
    for (int i = 0; i < params.size(); ++i) {
        const SqlValue &value = params[i];
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(value))
            rc = sqlite3_bind_null(stmt, i + 1);
        else if (auto n = std::get_if<qint64>(&value))
            rc = sqlite3_bind_int64(stmt, i + 1, *n);
        else if (auto d = std::get_if<double>(&value))
            rc = sqlite3_bind_double(stmt, i + 1, *d);
        else {
            const QString &s = std::get<QString>(value);
            // The length is in bytes, so "abc" passes 6. SQLITE_TRANSIENT makes SQLite take its
            // own copy, so the text need not outlive this call.
            rc = sqlite3_bind_text16(stmt, i + 1, s.constData(), int(s.size() * sizeof(QChar)),
                                     SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            *failedAt = i + 1;
            return rc;
        }
    }
    return SQLITE_OK;
}

Statement::~Statement()
{
    sqlite3_finalize(stmt);
}

// Besides a row or the end, every result throws, a busy database included.
bool Statement::step()
{
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(db, rc, QStringLiteral("\"%1\" failed").arg(QString::fromUtf8(sqlite3_sql(stmt))));
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt, i));
}

qint64 Statement::integer(int i) const
{
    return sqlite3_column_int64(stmt, i);
}

double Statement::real(int i) const
{
    return sqlite3_column_double(stmt, i);
}

QString Statement::text(int i) const
{
    // NULL gives a null string; the length comes from SQLite, not from a terminator.
    const void *data = sqlite3_column_text16(stmt, i);
    if (!data)
        return QString();
    // Asked after sqlite3_column_text16, which may convert the value to UTF-16 and so change its
    // size; 6 bytes then make 3 characters.
    const int bytes = sqlite3_column_bytes16(stmt, i);
    return QString(static_cast<const QChar *>(data), bytes / qsizetype(sizeof(QChar)));
}

} // namespace detail

// n must equal the number of values bound for the list, as each element takes its own mark; 0
// gives an empty text.
QString placeholders(qsizetype n)
{
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

// sqlite3_close_v2 accepts a handle with unfinished statements and frees it once the last is
// finalized.
void Connection::Closer::operator()(sqlite3 *db) const
{
    sqlite3_close_v2(db);
}

Connection::Connection(sqlite3 *handle)
    : db(handle)
{
}

Connection Connection::open(const QString &path)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(db); // closes db on failure too
    // fail reads the message from db while connection still owns it; the handle is closed only as
    // the exception leaves.
    if (rc != SQLITE_OK)
        fail(db, rc, QStringLiteral("cannot open %1").arg(path));
    sqlite3_extended_result_codes(db, 1);
    return connection;
}

int Connection::executeWith(const QString &sql, const SqlValues &params)
{
    detail::Statement statement(db.get(), sql, params);
    // Rows are discarded, but stepping must go on to the end for the statement to complete.
    while (statement.step()) { }
    return sqlite3_changes(db.get());
}

// sqlite3_exec stops at the first failing statement. The ones before it stay in effect unless the
// caller wrapped the script in a transaction.
void Connection::executeScript(const QString &sql)
{
    if (!db)
        throw DbError(SQLITE_MISUSE, QStringLiteral("the connection is closed"));
    char *message = nullptr;
    const int rc = sqlite3_exec(db.get(), sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const int extended = sqlite3_extended_errcode(db.get());
        const int systemError = systemErrorOf(db.get(), extended);
        // Copied before sqlite3_free, as message belongs to SQLite's allocator and is null when
        // there is no text.
        const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        throw DbError(extended, text, systemError);
    }
}

// Afterwards isOpen() is false and further statements throw SQLITE_MISUSE. A second call does
// nothing.
void Connection::close()
{
    db.reset();
}

// If BEGIN throws, the object was never made, so its destructor sends no ROLLBACK.
Transaction::Transaction(Connection &connection, Mode mode)
    : db(connection)
{
    // As statements, so that a failure names the one that failed ("\"COMMIT\" failed: …").
    db.execute(mode == Mode::Immediate ? QStringLiteral("BEGIN IMMEDIATE")
                                       : QStringLiteral("BEGIN"));
}

// Uses sqlite3_exec directly and ignores its result, because execute could throw, and an exception
// leaving a destructor ends the program.
Transaction::~Transaction()
{
    // SQLite may have rolled a failed transaction back already; then there is nothing to end.
    if (open && db.isOpen() && !sqlite3_get_autocommit(db.handle()))
        sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    db.execute(QStringLiteral("COMMIT"));
    // Reached only when COMMIT succeeded. If it throws, as on a busy database, open stays true and
    // the destructor rolls back whatever is still pending.
    open = false;
}

} // namespace core
