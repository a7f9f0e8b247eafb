#include "quizmenu/BatteryReset.h"

#include "core/Database.h"
#include "core/Preferences.h"

namespace quizmenu {

void resetAnswersAndStatistics(core::Connection &battery, const QString &batteryId)
{
    {
        core::Transaction transaction(battery, core::Transaction::Mode::Immediate);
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
