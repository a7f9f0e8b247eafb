#pragma once

#include "wire/Push.h"

#include <QList>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>

namespace sqlite {
class Database;
class Statement;
} // namespace sqlite

// The push messages of the maker and their deliveries (DATA/push.db): the messages in the order
// stored, the applications' tokens, and which message went to which token and when. A message
// is committed (WAL, synchronous FULL) before add() returns. A token receives the messages
// stored after it first registered; it asks for those after the last one it has, so one that
// restarts without having shown a message gets it again, and none is lost.
class PushStore {
public:
    enum class Durability { Full, Normal };
    // Creates the database when missing. The serving process keeps its deliveries with
    // Normal durability (a power cut may lose the last bookkeeping, never a message).
    explicit PushStore(const QString &databasePath, Durability durability = Durability::Full);
    ~PushStore();

    static QString fileName() { return QStringLiteral("push.db"); }

    // Stores a message (its id is ignored) and returns its number.
    qint64 add(const wire::PushMessage &message);

    // Registers a token (a second registration changes nothing). A new token receives the
    // messages stored from now on; with `fromFirst`, every message stored (an application that
    // was registered before comes back to a server whose data was reset).
    void registerToken(const QString &token, bool fromFirst = false);
    bool isRegistered(const QString &token);

    // Up to `limit` messages for a registered token, newer than `after` and than its
    // registration, oldest first; each is recorded as delivered to the token.
    QList<wire::PushMessage> deliver(const QString &token, qint64 after, int limit = 50);

    // The number of the newest message (0 when none).
    qint64 newest();

    // Every stored message, oldest first, with when it was stored (UTC, ISO 8601) and how
    // many tokens it was delivered to; reads while a server writes.
    struct Listed {
        wire::PushMessage message;
        QString stored;
        qint64 deliveries = 0;
    };
    static QList<Listed> list(const QString &databasePath);

private:
    std::mutex lock;
    std::unique_ptr<sqlite::Database> db;
    std::unique_ptr<sqlite::Statement> insertMessage, insertToken, selectToken, selectMessages,
        insertDelivery, selectNewest;
};
