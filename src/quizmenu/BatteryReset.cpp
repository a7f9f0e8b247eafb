#include "quizmenu/BatteryReset.h"

#include "core/Database.h"
#include "core/Preferences.h"

#include <sqlite3.h>

namespace quizmenu {

namespace {
// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(core::Connection &db)
        : db(db)
    {
        db.execute(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~Transaction()
    {
        // SQLite may have rolled it back itself (a full disk, an I/O error).
        if (!committed && !sqlite3_get_autocommit(db.handle())) {
            try {
                db.execute(QStringLiteral("ROLLBACK"));
            } catch (const core::DbError &) {
            }
        }
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit()
    {
        db.execute(QStringLiteral("COMMIT"));
        committed = true;
    }

private:
    core::Connection &db;
    bool committed = false;
};
} // namespace

void resetAnswersAndStatistics(core::Connection &battery, const QString &batteryId)
{
    {
        Transaction transaction(battery);
        battery.execute(QStringLiteral("update RISPOSTE set indice = null, selezionato= null"));
        battery.execute(QStringLiteral("DELETE FROM STATISTICHE "));
        transaction.commit();
    }
    using core::Preferenze;
    namespace Pref = core::Pref;
    Preferenze::setInt(Pref::SimulazioniEseguite, 0, batteryId);
    Preferenze::setInt(Pref::SchedePro, 0, batteryId);
    Preferenze::setInt(Pref::SchedeEsame, 0, batteryId);
    Preferenze::setInt(Pref::RstStatEff, 1, batteryId);
}

} // namespace quizmenu
