#pragma once

#include "core/Database.h"

#include <QString>

struct sqlite3_stmt;

namespace banks {

// A statement prepared once and run many times: the import runs the same few statements for
// every record, and parsing them anew each time would cost more than the inserts themselves.
// Values are bound as core::Connection binds them (texts as UTF-16 with their exact length);
// a failure throws core::DbError with SQLite's extended result code.
class PreparedStatement {
public:
    PreparedStatement(core::Connection &db, const QString &sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement &) = delete;
    PreparedStatement &operator=(const PreparedStatement &) = delete;

    template<class... Args> void run(const Args &...args)
    {
        core::SqlValues params;
        (core::detail::collect(params, args), ...);
        runWith(params);
    }
    void runWith(const core::SqlValues &params);

private:
    [[noreturn]] void fail(const QString &what);

    sqlite3 *db;
    sqlite3_stmt *stmt = nullptr;
    QString sql;
};

} // namespace banks
