#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <mutex>

namespace sqlite {
class Database;
class Statement;
} // namespace sqlite

// A message or report that a phone posted.
struct Report {
    qint64 id = 0;
    QString ricevuto; // UTC, ISO 8601
    QString percorso; // the endpoint it came to
    QString messaggio;
    QString email;
    QString concorso; // the download fields of a missing-battery report
    QString materia;
};

// The server's reports database (DATA/segnalazioni.db). Each report is committed (WAL,
// synchronous FULL) before add() returns, so an "OK" is never sent for a report a crash could
// lose.
class ReportStore {
public:
    explicit ReportStore(const QString &databasePath);
    ~ReportStore();

    // Throws sqlite::Error when the report could not be stored.
    qint64 add(const Report &report);

    // Every stored report, oldest first; reads while a server writes.
    static QList<Report> list(const QString &databasePath);

private:
    std::mutex lock;
    std::unique_ptr<sqlite::Database> db;
    std::unique_ptr<sqlite::Statement> insert;
};
