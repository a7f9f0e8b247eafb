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
    sqlite3_clear_bindings(stmt);
    for (int i = 0; i < params.size(); ++i) {
        const core::SqlValue &value = params[i];
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(value))
            rc = sqlite3_bind_null(stmt, i + 1);
        else if (auto n = std::get_if<qint64>(&value))
            rc = sqlite3_bind_int64(stmt, i + 1, *n);
        else if (auto d = std::get_if<double>(&value))
            rc = sqlite3_bind_double(stmt, i + 1, *d);
        else {
            const QString &s = std::get<QString>(value);
            rc = sqlite3_bind_text16(stmt, i + 1, s.constData(), int(s.size() * sizeof(QChar)),
                                     SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            fail(QStringLiteral("cannot bind parameter %1").arg(i + 1));
    }
    int rc = sqlite3_step(stmt);
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("\"%1\" failed").arg(sql));
    sqlite3_reset(stmt);
}

void PreparedStatement::fail(const QString &what)
{
    const int code = sqlite3_extended_errcode(db);
    const QString message = what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_reset(stmt);
    throw core::DbError(code, message);
}

} // namespace banks
