#pragma once

#include "banks/BanksLog.h"
#include "core/Basedati.h"
#include "core/Database.h"
#include "core/Names.h"

#include <optional>
#include <utility>

namespace banks {

// The main database for one operation: none when it cannot be provided.
inline std::optional<core::Connection> openMainDatabase()
{
    core::Basedati db(core::NomeDB(QString()));
    return std::move(db.con);
}

// Runs `query` on the main database and gives its result; when the database cannot be opened or
// the query fails, the failure is logged and `fallback` comes back instead.
template<class T, class Query> T readMainDatabase(Query query, T fallback = T())
{
    std::optional<core::Connection> main = openMainDatabase();
    if (!main)
        return fallback;
    try {
        return query(*main);
    } catch (const core::DbError &error) {
        qCWarning(lcBanks).noquote() << error.message();
        return fallback;
    }
}

} // namespace banks
