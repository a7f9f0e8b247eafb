#pragma once

#include "core/Records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace core {

// Whether a failure of SQLite means that the storage is full: SQLITE_FULL, or an I/O error
// whose system call ran out of room (growing the write-ahead log's index or syncing on a full
// disk report the disk's ENOSPC as an I/O error). systemError: systemErrorOf's.
bool isFullStorage(int extendedCode, int systemError);
// The error of the system call behind the connection's last failure, `extendedCode`, when it
// is an I/O error; 0 otherwise. Called first thing after the failure.
int systemErrorOf(sqlite3 *db, int extendedCode);

// A failed statement, with SQLite's (extended) result code and message, and the error of the
// system call behind an I/O failure (errno; 0 when there was none).
class DbError : public std::runtime_error {
public:
    DbError(int code, const QString &message, int systemError = 0);
    int code() const { return resultCode; }
    int systemError() const { return sysError; }
    // The storage is full (isFullStorage), told apart from every other failure.
    bool isFull() const;
    // The storage could not take a write: full, or an I/O error (a full disk can also show as
    // one, e.g. when the write-ahead log's index cannot grow). Never the fault of a statement.
    bool isStorageFailure() const;
    QString message() const { return QString::fromUtf8(what()); }

private:
    int resultCode;
    int sysError;
};

// One bound value: NULL, an integer, a real or a text (bound as UTF-16 with its exact length,
// so a text holding NUL or any other code unit is stored whole).
using SqlValue = std::variant<std::nullptr_t, qint64, double, QString>;
using SqlValues = QList<SqlValue>;

namespace detail {
// Binds the values to the statement's positional parameters, texts as UTF-16 with their exact
// length (they may hold NUL). Returns SQLITE_OK, or the failing code with the 1-based
// parameter in *failedAt.
int bindValues(sqlite3_stmt *stmt, const SqlValues &params, int *failedAt);

template<class T> void collect(SqlValues &out, const T &value)
{
    if constexpr (std::is_same_v<T, std::nullptr_t>)
        out.append(nullptr);
    else if constexpr (std::is_same_v<T, SqlValue>)
        out.append(value);
    else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_enum_v<T>)
        out.append(static_cast<qint64>(value));
    else if constexpr (std::is_floating_point_v<T>)
        out.append(static_cast<double>(value));
    else if constexpr (std::is_same_v<T, QStringList> || std::is_same_v<T, SqlValues>) {
        for (const auto &item : value)
            collect(out, item);
    } else if constexpr (std::is_convertible_v<T, QString>)
        out.append(QString(value));
    else
        static_assert(std::is_same_v<T, void>, "unsupported SQL parameter type");
}
template<class T> void collect(SqlValues &out, const std::optional<T> &value)
{
    if (value)
        collect(out, *value);
    else
        out.append(nullptr);
}
inline void collect(SqlValues &out, const char *value)
{
    out.append(QString::fromUtf8(value));
}

// A prepared statement; every failure throws DbError.
class Statement : public ColumnReader {
public:
    Statement(sqlite3 *db, const QString &sql, const SqlValues &params);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool step(); // true while a row is ready
    int columnCount() const;
    QString columnName(int i) const;
    qint64 integer(int i) const override;
    double real(int i) const override;
    QString text(int i) const override;

private:
    sqlite3 *db;
    sqlite3_stmt *stmt = nullptr;
};
} // namespace detail

// "?, ?, ?" for a list of n bound values (an IN (...) filter over subject ids).
QString placeholders(qsizetype n);

// An open connection to one database file. Each query or execute runs one statement whose
// values are positional "?" parameters: scalars, texts, nullptr, std::optional, or a
// QStringList that binds one parameter per element.
class Connection {
public:
    explicit Connection(sqlite3 *db);
    // Opens path for reading and writing, creating it when absent; throws DbError.
    static Connection open(const QString &path);

    template<class R, class... Args> QList<R> query(const QString &sql, const Args &...args)
    {
        SqlValues params;
        (detail::collect(params, args), ...);
        return queryWith<R>(sql, params);
    }
    template<class R> QList<R> queryWith(const QString &sql, const SqlValues &params);

    // Runs one statement; returns the number of rows it changed.
    template<class... Args> int execute(const QString &sql, const Args &...args)
    {
        SqlValues params;
        (detail::collect(params, args), ...);
        return executeWith(sql, params);
    }
    int executeWith(const QString &sql, const SqlValues &params);
    // Runs a script of statements without parameters (schema, pragmas).
    void executeScript(const QString &sql);

    void close();
    bool isOpen() const { return bool(db); }
    sqlite3 *handle() const { return db.get(); }

private:
    struct Closer {
        void operator()(sqlite3 *db) const;
    };
    std::unique_ptr<sqlite3, Closer> db;
};

// One transaction on a connection: BEGIN when made, COMMIT by commit(), ROLLBACK when it goes
// without one (an exception or an early return on its way out), so either every statement in
// it lasts or none.
class Transaction {
public:
    // Deferred takes the write lock at the first write; Immediate at once, so a transaction
    // that reads before it writes never meets another writer half-way (SQLITE_BUSY at its
    // first write, with its reads already done).
    enum class Mode { Deferred, Immediate };

    explicit Transaction(Connection &db, Mode mode = Mode::Deferred);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    Connection &db;
    bool open = true;
};

template<class R> QList<R> Connection::queryWith(const QString &sql, const SqlValues &params)
{
    detail::Statement statement(db.get(), sql, params);
    const auto &columns = R::columns();
    // Result column -> record field, matched by name without regard to case.
    std::vector<int> fieldOf(statement.columnCount(), -1);
    for (int c = 0; c < statement.columnCount(); ++c) {
        const QString name = statement.columnName(c);
        for (size_t f = 0; f < columns.size(); ++f)
            if (name.compare(QLatin1String(columns[f].name), Qt::CaseInsensitive) == 0)
                fieldOf[c] = int(f);
    }
    QList<R> rows;
    while (statement.step()) {
        R row;
        for (int c = 0; c < int(fieldOf.size()); ++c) {
            if (fieldOf[c] >= 0)
                columns[fieldOf[c]].assign(row, statement, c);
        }
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace core
