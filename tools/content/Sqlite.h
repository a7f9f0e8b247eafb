#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite {

// A failed SQLite call; the message carries SQLite's own text.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One prepared statement. Values are always bound, never pasted into SQL text.
class Statement {
public:
    Statement(sqlite3 *db, const char *sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int index, const QString &value);
    Statement &bind(int index, qint64 value);
    Statement &bind(int index, const QByteArray &blob);

    // Runs one step: true while it yields a row, false once done; throws on failure.
    bool step();
    void reset();

    QString text(int column) const;
    qint64 integer(int column) const;
    QByteArray blob(int column) const;

private:
    sqlite3 *db;
    sqlite3_stmt *statement = nullptr;
};

class Database {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };
    Database(const QString &path, Mode mode);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void exec(const char *sql);
    sqlite3 *handle() const { return db; }

private:
    sqlite3 *db = nullptr;
};

} // namespace sqlite
