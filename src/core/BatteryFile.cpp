#include "core/BatteryFile.h"

#include "core/Basedati.h"
#include "core/GlobalGen.h"
#include "core/Logging.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "engine/storage/DataFolder.h"

#include <QFileInfo>

namespace core {

namespace {
// The template carries the subject indexes (see its schema). Battery files copied from an older
// template lack them and gain them here at their first opening (a one-off cost of about 0.1 s
// for 100,000 questions); for every other file IF NOT EXISTS makes this nothing.
void ensureSubjectIndexes(Connection &battery)
{
    try {
        battery.executeScript(QStringLiteral(
            "CREATE INDEX IF NOT EXISTS RISPOSTE_idmateria_indice ON RISPOSTE (idmateria, indice);"
            "CREATE INDEX IF NOT EXISTS RISPOSTE_idmateria_preferito ON RISPOSTE (idmateria, "
            "preferito);"));
    } catch (const DbError &error) {
        qCWarning(lcDb).noquote() << error.message();
    }
}
} // namespace

BatteryOpening openBattery(const QString &id)
{
    BatteryOpening opening;
    if (id.isEmpty()) {
        Basedati main(NomeDB(QString()));
        opening.con = std::move(main.con);
        opening.outcome
            = opening.con ? BatteryOpening::Outcome::Opened : BatteryOpening::Outcome::Failed;
        return opening;
    }
    const GlobalGen *state = GlobalGen::instance();
    if (state && state->DatabaseNonCopiato)
        return opening; // the storage is in trouble: no connection, as Basedati does
    const QString path = engine::DataFolder::filePath(NomeDB(id));
    if (!QFileInfo(path).isFile()) {
        qCWarning(lcDb).noquote() << "Battery file missing:" << path;
        opening.outcome = BatteryOpening::Outcome::Missing;
        return opening;
    }
    try {
        opening.con = Connection::open(path);
        opening.outcome = BatteryOpening::Outcome::Opened;
        ensureSubjectIndexes(*opening.con);
    } catch (const DbError &error) {
        qCWarning(lcDb).noquote() << error.message();
    }
    return opening;
}

bool forgetMissingBattery(const QString &id)
{
    if (Preferenze::getString(Pref::Last_Id_Concorso) == id) {
        Preferenze::setString(Pref::Last_Id_Concorso, QString());
        Preferenze::setString(Pref::Last_Des_Concorso, QString());
    }
    Basedati main(NomeDB(QString()));
    if (!main.con)
        return false;
    try {
        main.con->execute(QStringLiteral("DELETE FROM SCARICATI WHERE id_concorso = ?"), id);
        main.con->execute(QStringLiteral("DELETE FROM SCARICATI_MATERIE WHERE id_concorso = ?"),
                          id);
        return true;
    } catch (const DbError &error) {
        qCWarning(lcDb).noquote() << error.message();
        return false;
    }
}

} // namespace core
