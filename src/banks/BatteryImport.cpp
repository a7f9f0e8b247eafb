#include "banks/BatteryImport.h"

#include "banks/BanksLog.h"
#include "core/Scrambling.h"
#include "wire/Records.h"

#include <algorithm>
#include <sqlite3.h>

namespace banks {

namespace {

const QString insertRisposta = QStringLiteral(
    "insert or replace into RISPOSTE (_id, idmateria, testo, immagine, risposta1, risposta2, "
    "risposta3, risposta4, risposta5, corretta, idconcorso) values (?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?)");

void logFailure(const QString &message, const QString &details)
{
    qCInfo(lcBanks).noquote() << QStringLiteral("errore") + message + QStringLiteral(" Codice:")
            + details;
}

} // namespace

BatteryImport::BatteryImport(core::Connection battery, QStringList records, int count,
                             QString chiave)
    : db(std::move(battery))
    , records(std::move(records))
    , count(count)
    , chiave(std::move(chiave))
{
}

bool BatteryImport::handBackAt(int i) const
{
    return (i % recordsPerSlice == 0 && i > 0) || i == count;
}

BatteryImport::Stato BatteryImport::step()
{
    try {
        for (; next < records.size(); ++next) {
            if (!handedBack && handBackAt(next)) {
                handedBack = true;
                commit();
                bar = count > 0 ? std::min(1.0, double(next) / count) : 1.0;
                return Stato::InCorso;
            }
            handedBack = false;
            if (next < count)
                insert(next);
        }
        commit();
        return Stato::Finita;
    } catch (const core::DbError &error) {
        // Only a full storage gets this far: the slice goes, and the battery with it.
        qCWarning(lcBanks).noquote() << error.message();
        rollback();
        return Stato::MemoriaPiena;
    }
}

void BatteryImport::insert(int i)
{
    const std::optional<wire::QuestionRecord> q = wire::readQuestion(records[i]);
    if (!q) {
        logFailure(QStringLiteral("record %1 senza id o risposta corretta numerici").arg(i),
                   QStringLiteral("formato"));
        ++skipped;
        return;
    }
    begin();
    db.execute(QStringLiteral("SAVEPOINT domanda"));
    try {
        db.execute(insertRisposta, q->id, q->idMateria, q->testo, q->immagine,
                   core::EncryptDecrypt(q->risposte[0], chiave), q->risposte[1],
                   core::EncryptDecrypt(q->risposte[2], chiave), q->risposte[3], q->risposte[4],
                   q->corretta, q->idConcorso);
        db.execute(QStringLiteral("RELEASE domanda"));
        ++inserted;
    } catch (const core::DbError &error) {
        if (error.isFull())
            throw;
        logFailure(error.message(), QString::number(error.code()));
        ++skipped;
        if (sqlite3_get_autocommit(db.handle())) {
            // SQLite rolled the whole transaction back (an I/O error, a ROLLBACK conflict):
            // the slice's earlier records went with it.
            inTransaction = false;
            skipped += inserted - sliceStart;
            inserted = sliceStart;
            return;
        }
        db.execute(QStringLiteral("ROLLBACK TO domanda"));
        db.execute(QStringLiteral("RELEASE domanda"));
    }
}

void BatteryImport::begin()
{
    if (inTransaction)
        return;
    db.execute(QStringLiteral("BEGIN"));
    inTransaction = true;
}

// A full storage is thrown on; any other failure of the commit costs the slice.
void BatteryImport::commit()
{
    if (!inTransaction)
        return;
    try {
        db.execute(QStringLiteral("COMMIT"));
        inTransaction = false;
    } catch (const core::DbError &error) {
        if (error.isFull())
            throw;
        logFailure(error.message(), QString::number(error.code()));
        skipped += inserted - sliceStart;
        inserted = sliceStart;
        rollback();
    }
    sliceStart = inserted;
}

void BatteryImport::rollback()
{
    if (!inTransaction)
        return;
    inTransaction = false;
    try {
        db.execute(QStringLiteral("ROLLBACK"));
    } catch (const core::DbError &) {
        // SQLite rolls some failed transactions back by itself.
    }
}

} // namespace banks
