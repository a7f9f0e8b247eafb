/*
 * Keeps one compiled SQLite statement and runs it again with new values each time. A run resets
 * the statement, binds, steps to the end and resets again; any failure leaves through fail() as a
 * core::DbError. The connection is borrowed and must outlive the object, which owns only the
 * statement.
 */
#include "banks/PreparedStatement.h"

#include <sqlite3.h>

namespace banks {

PreparedStatement::PreparedStatement(core::Connection &connection, const QString &text)
    : db(connection.handle())
    , sql(text)
{
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr)
        != SQLITE_OK)
        fail(QStringLiteral("cannot prepare \"%1\"").arg(sql));
}

PreparedStatement::~PreparedStatement()
{
    sqlite3_finalize(stmt);
}

void PreparedStatement::runWith(const core::SqlValues &params)
{
    sqlite3_reset(stmt);
    // A reset keeps the old bindings, so without this a parameter left out of this run would
    // silently reuse the previous run's value instead of being NULL.
    sqlite3_clear_bindings(stmt);
    int failedAt = 0;
    if (core::detail::bindValues(stmt, params, &failedAt) != SQLITE_OK)
        fail(QStringLiteral("cannot bind parameter %1").arg(failedAt));
    int rc = sqlite3_step(stmt);
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("\"%1\" failed").arg(sql));
    sqlite3_reset(stmt);
}

void PreparedStatement::fail(const QString &what)
{
    // The code, system error and message are read before the reset, which may itself change the
    // connection's error state.
    const int code = sqlite3_extended_errcode(db);
    const int systemError = core::systemErrorOf(db, code);
    const QString message = what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_reset(stmt);
    throw core::DbError(code, message, systemError);
}

} // namespace banks
