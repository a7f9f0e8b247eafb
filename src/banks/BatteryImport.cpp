#include "banks/BatteryImport.h"

#include "banks/BanksLog.h"
#include "core/Scrambling.h"
#include "wire/Records.h"

#include <algorithm>
#include <sqlite3.h>

namespace banks {

namespace {

const QString insertQuestion = QStringLiteral(
    "insert or replace into RISPOSTE (_id, idmateria, testo, immagine, risposta1, risposta2, "
    "risposta3, risposta4, risposta5, corretta, idconcorso) values (?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?)");

void logFailure(const QString &message, const QString &details)
{
    qCInfo(lcBanks).noquote() << QStringLiteral("errore") + message + QStringLiteral(" Codice:")
            + details;
}

} // namespace

BatteryImport::BatteryImport(core::Connection battery, QStringList records, int count, QString key)
    : BatteryImport(
        std::move(battery),
        [list = std::move(records), at = qsizetype(0)]() mutable -> std::optional<QString> {
            if (at >= list.size())
                return std::nullopt;
            return list[at++];
        },
        count, std::move(key))
{
}

BatteryImport::BatteryImport(core::Connection battery, Records records, int count, QString key)
    : db(std::move(battery))
    , records(std::move(records))
    , count(count)
    , key(std::move(key))
    , savepoint(db, QStringLiteral("SAVEPOINT domanda"))
    , insertStatement(db, insertQuestion)
    , release(db, QStringLiteral("RELEASE domanda"))
{
}

// A commit in the rollback journal syncs the disk two or three times, far longer than the
// slice's inserts, and a phone's storage syncs slowly. The write-ahead log with NORMAL syncing
// commits without a sync and can lose, on a power cut, only the last slices of a battery that is
// not registered yet; the file is never left broken. The log is folded back once it holds 4000
// pages (16 MB at most beside the file) and at the end, unless the caller folds it back itself.
// The switch writes to the disk, so it runs in the first step, where a full storage is told like
// any other.
void BatteryImport::startLog()
{
    if (logStarted)
        return;
    db.executeScript(QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;")
                     + (foldsBack ? QStringLiteral("PRAGMA wal_autocheckpoint = 4000;")
                                  : QStringLiteral("PRAGMA wal_autocheckpoint = 0;")));
    logStarted = true;
}

bool BatteryImport::handBackAt(int i) const
{
    return (i % recordsPerSlice == 0 && i > 0) || i == count;
}

BatteryImport::State BatteryImport::step()
{
    try {
        startLog();
        for (;; ++next) {
            if (!record)
                record = records();
            if (!record)
                break; // no record at `next`: the body is over
            if (!handedBack && handBackAt(next)) {
                handedBack = true;
                commit();
                bar = count > 0 ? std::min(1.0, double(next) / count) : 1.0;
                return State::Running;
            }
            handedBack = false;
            if (next < count)
                insert(next, *record);
            record.reset();
        }
        commit();
        if (foldsBack)
            finish();
        return State::Done;
    } catch (const core::DbError &error) {
        // A full storage, or a failure of the slice's own statements, gets this far: the slice
        // goes, and the import ends.
        qCWarning(lcBanks).noquote() << error.message();
        rollback();
        return error.isFull() ? State::StorageFull : State::Failed;
    }
}

void BatteryImport::insert(int i, const QString &text)
{
    const std::optional<wire::QuestionRecord> q = wire::readQuestion(text);
    if (!q) {
        logFailure(QStringLiteral("record %1 senza id o risposta corretta numerici").arg(i),
                   QStringLiteral("formato"));
        ++skipped;
        return;
    }
    // BEGIN, SAVEPOINT, ROLLBACK TO and RELEASE are the slice's: their failures go to step().
    begin();
    savepoint.run();
    try {
        insertStatement.run(q->id, q->idMateria, q->testo, q->immagine,
                            core::EncryptDecrypt(q->risposte[0], key), q->risposte[1],
                            core::EncryptDecrypt(q->risposte[2], key), q->risposte[3],
                            q->risposte[4], q->corretta, q->idConcorso);
    } catch (const core::DbError &error) {
        // A failing disk is no bad record: the pass ends (full storage or not is step()'s call).
        if (error.isStorageFailure())
            throw;
        logFailure(error.message(), QString::number(error.code()));
        ++skipped;
        if (sqlite3_get_autocommit(db.handle())) {
            // SQLite rolled the whole transaction back (out of memory, a conflict):
            // the slice's earlier records went with it.
            inTransaction = false;
            skipped += inserted - sliceStart;
            inserted = sliceStart;
            return;
        }
        db.execute(QStringLiteral("ROLLBACK TO domanda"));
        release.run();
        return;
    }
    release.run();
    ++inserted;
}

void BatteryImport::begin()
{
    if (inTransaction)
        return;
    db.execute(QStringLiteral("BEGIN"));
    inTransaction = true;
}

// A commit that fails is the slice's failure, thrown on.
void BatteryImport::commit()
{
    if (!inTransaction)
        return;
    db.execute(QStringLiteral("COMMIT"));
    inTransaction = false;
    sliceStart = inserted;
}

// Back to the rollback journal the battery files use everywhere else: the log is folded into
// the file, synced, and removed.
void BatteryImport::finish()
{
    db.executeScript(QStringLiteral("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;"));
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
