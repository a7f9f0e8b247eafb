/*
 * Looks after what the device holds of a battery: its rows in the main database, its own database
 * file and the preferences that name the current one. The row functions use the main connection
 * the caller passes in, while the file functions get from an id to a file through core::NomeDB.
 * deleteBattery brings all three together. A core::DbError from the row functions reaches the
 * caller, whereas batteryFileState and questionCount log one from their queries and turn it into a
 * result.
 */
#include "banks/BatteryRegistry.h"

#include "banks/BanksLog.h"
#include "core/Basedati.h"
#include "core/GlobalGen.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DatabaseFiles.h"
#include "mainmenu/SettingsValidation.h"

#include <QFile>

namespace banks {

void recordBattery(core::Connection &main, const QString &id, const QString &descrizione)
{
    // On a conflict SQLite deletes the old row and inserts a new one, so a column left out of this
    // list would fall back to its default instead of keeping its value.
    main.execute(
        QStringLiteral("insert or replace into SCARICATI (id_concorso, descrizione) values (?, ?)"),
        id, descrizione);
}

void recordSubject(core::Connection &main, const QString &id, const QString &idMateria,
                   const QString &realCompetitionId, const QString &name)
{
    main.execute(QStringLiteral("insert or replace into SCARICATI_MATERIE (id_concorso, "
                                "id_materia, id_concorsoReale, name) values (?, ?, ?, ?)"),
                 id, idMateria, realCompetitionId, name);
}

QList<core::SCARICATI> listedBatteries(core::Connection &main)
{
    return main.query<core::SCARICATI>(
        QStringLiteral("SELECT * from SCARICATI order by descrizione"));
}

bool isListed(core::Connection &main, const QString &id)
{
    return !main.query<core::SCARICATI>(
                    QStringLiteral("SELECT id_concorso FROM SCARICATI WHERE id_concorso = ?"), id)
                .isEmpty();
}

void removeRecord(core::Connection &main, const QString &id)
{
    // Both rows or neither: a subject row left alone would join a later battery of that name.
    core::Transaction transaction(main);
    main.execute(QStringLiteral("DELETE FROM SCARICATI WHERE ID_CONCORSO =?  "), id);
    main.execute(QStringLiteral("DELETE FROM SCARICATI_MATERIE WHERE ID_CONCORSO =?  "), id);
    transaction.commit();
}

std::optional<core::Connection> openBatteryFile(const QString &id)
{
    core::Basedati db(core::NomeDB(QString()), core::NomeDB(id));
    // The connection is moved out because db is destroyed on return.
    return std::move(db.con);
}

BatteryFileState batteryFileState(core::Connection &battery)
{
    try {
        // Asking sqlite_master tells a missing table (count 0) from a file that cannot be read (an
        // exception); a query on RISPOSTE itself would throw in both cases. NOCASE is needed
        // because the table's name is stored there as it was first written. COUNT gives one row
        // even for no match, so first() has a row to read.
        const auto tables = battery.query<core::IntWrapper>(
            QStringLiteral("SELECT COUNT(*) AS Count FROM sqlite_master WHERE type = 'table' AND "
                           "name = 'RISPOSTE' COLLATE NOCASE"));
        return tables.first().Count > 0 ? BatteryFileState::Usable
                                        : BatteryFileState::WithoutQuestionTable;
    } catch (const core::DbError &error) {
        qCWarning(lcBanks).noquote() << error.message();
        return BatteryFileState::Unreadable;
    }
}

QString batteryPath(const QString &id)
{
    return engine::DataFolder::filePath(core::NomeDB(id));
}

bool deleteBatteryFile(const QString &id)
{
    QString error;
    if (engine::removeDatabaseFiles(batteryPath(id), &error))
        return true;
    qCWarning(lcBanks).noquote() << error;
    return false;
}

CurrentBattery CurrentBattery::load()
{
    return { core::Preferenze::getString(core::Pref::Last_Id_Concorso),
             core::Preferenze::getString(core::Pref::Last_Des_Concorso) };
}

bool CurrentBattery::save() const
{
    // Two separate statements, so the description is written even when the id fails; joined in one
    // && expression, the second write would be skipped.
    const bool idSaved = core::Preferenze::setString(core::Pref::Last_Id_Concorso, id);
    const bool desSaved = core::Preferenze::setString(core::Pref::Last_Des_Concorso, descrizione);
    return idSaved && desSaved;
}

CurrentBattery deleteBattery(core::Connection &main, const QString &id,
                             const CurrentBattery &battery)
{
    deleteBatteryFile(id);
    removeRecord(main, id);
    if (battery.id != id)
        return battery;
    // Reached only once the rows are gone: if removeRecord throws, the preferences still name the
    // battery.
    const CurrentBattery none;
    none.save();
    return none;
}

std::optional<int> questionCount(const QString &id)
{
    // openBatteryFile would create a missing file from the template, so its existence is checked
    // first.
    if (!QFile::exists(batteryPath(id)))
        return std::nullopt;
    std::optional<core::Connection> db = openBatteryFile(id);
    if (!db)
        return std::nullopt;
    try {
        // COUNT(*): the same number as COUNT(_ID) (the primary key), counted from an index
        // without reading every row of a large battery.
        const auto rows
            = db->query<core::IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM RISPOSTE"));
        // 0 means a readable battery without questions, std::nullopt one that could not be
        // counted.
        return rows.isEmpty() ? 0 : rows.first().Count;
    } catch (const core::DbError &error) {
        qCWarning(lcBanks).noquote() << error.message();
        return std::nullopt;
    }
}

bool VerificaNumeroDomande(core::GlobalGen &state, const QString &currentId, int n)
{
    // With no current battery questionCount is not called, so no path is built from an empty id.
    return mainmenu::VerificaNumeroDomande(
        state, currentId.isEmpty() ? std::nullopt : questionCount(currentId), n);
}

} // namespace banks
