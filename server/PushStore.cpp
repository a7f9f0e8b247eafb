/*
 * Keeps messages, tokens and deliveries in one SQLite database and works out what a token has
 * still to receive. The constructor creates the tables and prepares the statements, which the
 * methods then share over one connection; each method therefore holds the lock while it uses them,
 * and resets them before and after. Messages are stored as encoded text, while their number lives
 * in the row id and is put back on reading. list() stands apart, with a connection of its own.
 */
#include "PushStore.h"

#include "Sqlite.h"

#include <QDateTime>
#include <sqlite3.h>

namespace {

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// A whole transaction or none of it.
class Transaction {
public:
    explicit Transaction(sqlite::Database &db)
        : db(db)
    {
        // IMMEDIATE takes the write lock at the start, so a clash with another writer shows here
        // and not halfway through the inserts.
        db.exec("BEGIN IMMEDIATE");
    }
    ~Transaction()
    {
        // The plain C call reports a failure only by its result, which is dropped, so this
        // destructor throws nothing while another exception is on its way.
        if (!committed)
            sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit()
    {
        db.exec("COMMIT");
        // Set only after COMMIT has gone through; if that throws, the destructor still rolls back.
        committed = true;
    }

private:
    sqlite::Database &db;
    bool committed = false;
};

} // namespace

PushStore::PushStore(const QString &databasePath, Durability durability)
    : db(std::make_unique<sqlite::Database>(databasePath, sqlite::Database::Mode::Create))
{
    db->exec("PRAGMA journal_mode=WAL");
    db->exec(durability == Durability::Full ? "PRAGMA synchronous=FULL"
                                            : "PRAGMA synchronous=NORMAL");
    // AUTOINCREMENT keeps SQLite from reusing a number, so the last number an application holds
    // cannot come to mean a different message.
    db->exec("CREATE TABLE IF NOT EXISTS PUSH_MESSAGES (id INTEGER PRIMARY KEY AUTOINCREMENT, "
             "stored TEXT NOT NULL, message TEXT NOT NULL)");
    // since: the newest message when the token registered; it receives the later ones.
    db->exec("CREATE TABLE IF NOT EXISTS PUSH_TOKENS (token TEXT PRIMARY KEY, "
             "registered TEXT NOT NULL, since INTEGER NOT NULL)");
    // The key is the pair of token and message. Together with OR IGNORE in the insert, a message
    // delivered again keeps the time of its first delivery.
    db->exec("CREATE TABLE IF NOT EXISTS PUSH_DELIVERIES (token TEXT NOT NULL, "
             "message INTEGER NOT NULL, delivered TEXT NOT NULL, PRIMARY KEY (token, message))");
    // Statements are prepared after the tables exist, because SQLite checks table names when it
    // compiles them.
    insertMessage = std::make_unique<sqlite::Statement>(
        db->handle(), "INSERT INTO PUSH_MESSAGES (stored, message) VALUES (?,?)");
    // If the newest message is 12, a plain registration stores 12 and the token starts at 13; with
    // the third value set it stores 0 and starts at the first message.
    insertToken = std::make_unique<sqlite::Statement>(
        db->handle(),
        "INSERT OR IGNORE INTO PUSH_TOKENS (token, registered, since) "
        "VALUES (?, ?, CASE WHEN ? THEN 0 ELSE (SELECT ifnull(max(id), 0) FROM PUSH_MESSAGES) "
        "END)");
    selectToken = std::make_unique<sqlite::Statement>(
        db->handle(), "SELECT since FROM PUSH_TOKENS WHERE token = ?");
    // Sorting before the limit cuts off the newest rows, not the oldest, so a later call with a
    // higher number continues without a gap.
    selectMessages = std::make_unique<sqlite::Statement>(
        db->handle(), "SELECT id, message FROM PUSH_MESSAGES WHERE id > ? ORDER BY id LIMIT ?");
    insertDelivery = std::make_unique<sqlite::Statement>(
        db->handle(),
        "INSERT OR IGNORE INTO PUSH_DELIVERIES (token, message, delivered) VALUES (?,?,?)");
    selectNewest = std::make_unique<sqlite::Statement>(
        db->handle(), "SELECT ifnull(max(id), 0) FROM PUSH_MESSAGES");
}

PushStore::~PushStore() = default;

qint64 PushStore::add(const wire::PushMessage &message)
{
    wire::PushMessage unnumbered = message;
    unnumbered.id = 0;
    const std::lock_guard guard(lock);
    insertMessage->reset();
    insertMessage->bind(1, now()).bind(2, QString::fromUtf8(wire::encodePushMessage(unnumbered)));
    insertMessage->step(); // autocommit: durable once it returns
    insertMessage->reset();
    // The row id belongs to the connection, so it is read under the same lock as the insert;
    // another insert in between would change it.
    return sqlite3_last_insert_rowid(db->handle());
}

void PushStore::registerToken(const QString &token, bool fromFirst)
{
    const std::lock_guard guard(lock);
    insertToken->reset();
    insertToken->bind(1, token).bind(2, now()).bind(3, qint64(fromFirst));
    insertToken->step();
    insertToken->reset();
}

bool PushStore::isRegistered(const QString &token)
{
    const std::lock_guard guard(lock);
    selectToken->reset();
    selectToken->bind(1, token);
    const bool found = selectToken->step();
    selectToken->reset();
    return found;
}

// An unregistered token gets an empty list, just like a registered one with nothing new;
// isRegistered() tells them apart.
QList<wire::PushMessage> PushStore::deliver(const QString &token, qint64 after, int limit)
{
    const std::lock_guard guard(lock);
    selectToken->reset();
    selectToken->bind(1, token);
    if (!selectToken->step()) {
        selectToken->reset();
        return {};
    }
    const qint64 since = selectToken->integer(0);
    selectToken->reset();

    QList<wire::PushMessage> messages;
    selectMessages->reset();
    // The higher bound wins: with a registration at 12, an application that reports 0 starts after
    // 12, and one that reports 15 starts after 15.
    selectMessages->bind(1, std::max(after, since)).bind(2, qint64(limit));
    while (selectMessages->step()) {
        auto message = wire::decodePushMessage(selectMessages->text(1).toUtf8(), false);
        if (!message)
            continue; // written by this program: cannot happen short of a damaged file
        message->id = selectMessages->integer(0);
        messages.append(std::move(*message));
    }
    // Ends the read before the write transaction begins. A SELECT left open would hold its old
    // snapshot, from which SQLite can refuse to write.
    selectMessages->reset();
    if (messages.isEmpty())
        return messages; // the usual answer of a poll: nothing to write

    // One commit covers the whole batch. If recording fails with an exception, the rows are rolled
    // back and no messages are returned, so the same request finds them again.
    Transaction transaction(*db);
    const QString stamp = now();
    for (const wire::PushMessage &message : std::as_const(messages)) {
        insertDelivery->reset();
        insertDelivery->bind(1, token).bind(2, message.id).bind(3, stamp);
        insertDelivery->step();
    }
    insertDelivery->reset();
    transaction.commit();
    return messages;
}

qint64 PushStore::newest()
{
    const std::lock_guard guard(lock);
    selectNewest->reset();
    // An aggregate without GROUP BY yields one row even for an empty table, and ifnull turns its
    // null into 0.
    selectNewest->step();
    const qint64 id = selectNewest->integer(0);
    selectNewest->reset();
    return id;
}

QList<PushStore::Listed> PushStore::list(const QString &databasePath)
{
    sqlite::Database db(databasePath, sqlite::Database::Mode::ReadOnly);
    // Declared after the database, so it is destroyed before the connection it uses.
    sqlite::Statement select(db.handle(),
                             "SELECT id, stored, message, (SELECT count(*) FROM PUSH_DELIVERIES "
                             "WHERE message = PUSH_MESSAGES.id) FROM PUSH_MESSAGES ORDER BY id");
    QList<Listed> listed;
    while (select.step()) {
        auto message = wire::decodePushMessage(select.text(2).toUtf8(), false);
        if (!message)
            continue;
        message->id = select.integer(0);
        listed.append({ std::move(*message), select.text(1), select.integer(3) });
    }
    return listed;
}
