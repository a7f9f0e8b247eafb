#include "banks/DownloadPass.h"

#include "banks/BanksLog.h"
#include "banks/BatteryImport.h"
#include "banks/Catalogue.h"
#include "banks/DownloadBody.h"
#include "banks/MainDatabase.h"
#include "banks/NetworkErrors.h"
#include "banks/ServerRequests.h"
#include "banks/Texts.h"
#include "core/Basedati.h"
#include "core/GlobalGen.h"
#include "core/Names.h"
#include "core/ServerForms.h"
#include "engine/loop/ScopedSwitch.h"
#include "engine/loop/Waits.h"
#include "engine/services/Network.h"

#include <QFile>
#include <chrono>
#include <future>
#include <memory>
#include <sqlite3.h>

namespace banks {

namespace {

const QString personalPrefix = QStringLiteral("pers_");

// Work that takes longer than a frame runs on a worker thread while the frames go on; the pass
// awaits it as it awaits a request. (A pass ended early waits for the work when it goes.)
template<class Work> engine::Step offTheFrame(Work work, std::invoke_result_t<Work> &result)
{
    std::future<std::invoke_result_t<Work>> job = std::async(std::launch::async, std::move(work));
    const auto done
        = [&job] { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    co_await engine::waitUntil(done);
    result = job.get();
}

// Folds the import's write-ahead log into the battery file on a connection of the worker's own:
// at the end, back to the rollback journal (the log folded, synced, removed); during the
// import, as much of the log as no reader needs. Finita when done; MemoriaPiena when the storage
// is full, Fallita when it fails otherwise (a connection elsewhere keeping the log, an I/O
// error).
BatteryImport::State foldBack(const QByteArray &file, bool atTheEnd)
{
    sqlite3 *db = nullptr;
    QByteArray mode;
    const auto readMode = [](void *out, int columns, char **values, char **) {
        if (columns > 0 && values[0])
            *static_cast<QByteArray *>(out) = values[0];
        return 0;
    };
    bool done = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (done) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        done = sqlite3_exec(
                   db, atTheEnd ? "PRAGMA journal_mode = DELETE" : "PRAGMA wal_checkpoint(PASSIVE)",
                   readMode, &mode, nullptr)
            == SQLITE_OK;
    }
    if (done && atTheEnd && mode != "delete") {
        // SQLite keeps the log, without an error, when it cannot leave it.
        qCWarning(lcBanks).noquote() << "The battery file stays in journal mode" << mode;
        sqlite3_close_v2(db);
        return BatteryImport::State::Failed;
    }
    if (done) {
        sqlite3_close_v2(db);
        return BatteryImport::State::Done;
    }
    const int code = sqlite3_extended_errcode(db);
    const bool full = core::isFullStorage(code, core::systemErrorOf(db, code));
    qCWarning(lcBanks).noquote() << QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    return full ? BatteryImport::State::StorageFull : BatteryImport::State::Failed;
}

// The import's records, taken from the body as it asks for them.
struct BodyReading {
    BodyRecords body;
    std::optional<QString> operator()() { return body.next(); }
};

// The log is folded back every this many slices (about 2 MB of it), a slice per frame.
constexpr int slicesPerFold = 50;

} // namespace

DownloadPass::DownloadPass(engine::Network &network, const core::Config &config,
                           DownloadScreen &screen)
    : network(network)
    , config(config)
    , screen(screen)
{
}

engine::Step DownloadPass::run(DownloadRequest request)
{
    // Nothing of the previous pass is this pass's to drop, should this one fail before it
    // names its battery.
    passBattery.clear();
    passMadeFile = false;
    try {
        engine::Step pass = scaricaConcorsoMateria(std::move(request));
        co_await std::move(pass);
    } catch (const std::exception &error) {
        // The pass has ended by now (its flags lowered, its files closed): what is left is to
        // say so, and to drop a battery it made and could not finish.
        qCWarning(lcBanks).noquote() << QStringLiteral("Download pass failed:") << error.what();
        screen.show(QStringLiteral("Clessidra"), false);
        screen.show(QStringLiteral("Download"), false);
        abortUnit(passBattery, false);
        screen.setProgress(0);
        screen.setProgressLabel(QString());
    }
}

engine::Step DownloadPass::scaricaConcorsoMateria(DownloadRequest request)
{
    co_await engine::endOfFrame();
    screen.show(QStringLiteral("PulsanteAvanti"), false);
    screen.show(QStringLiteral("PulsanteConsigli"), true);
    screen.setProgressLabel(QString());
    const engine::ScopedSwitch busy(running);
    reachedEnd = false;
    const engine::ScopedSwitch awake([this](bool on) { screen.keepScreenOn(on); });
    qCInfo(lcBanks).noquote() << QStringLiteral("inizia elaborazione");
    batteryAtStart = CurrentBattery::load();
    startFromNewFile(request.personal ? personalPrefix + request.name : request.idConcorso);

    Outcome outcome = Outcome::Next;
    if (request.personal) {
        const QString batteryId = personalPrefix + request.name;
        for (const auto &materia : request.materie) {
            if (!materia->sel)
                continue;
            screen.show(QStringLiteral("Download"), true);
            tempIdMateria = materia->id_materia;
            screen.setProgressLabel(materia->name);
            tempIdConcorso.clear(); // never the previous subject's, if the lookup fails
            if (auto main = openMainDatabase())
                tempIdConcorso = competitionOfSubject(*main, materia->id_materia);
            co_await unit(batteryId, request.name, materia->name, outcome);
            if (outcome == Outcome::End)
                break;
            screen.setProgress(0);
        }
    } else {
        screen.show(QStringLiteral("Download"), true);
        tempIdConcorso = request.idConcorso;
        tempIdMateria.clear();
        co_await unit(request.idConcorso, request.descrizione, QString(), outcome);
    }

    if (outcome == Outcome::Next) {
        reachedEnd = true;
        screen.show(QStringLiteral("PulsanteAvanti"), true);
        screen.show(QStringLiteral("PulsanteConsigli"), false);
        screen.show(QStringLiteral("ScaricaBatteria"), false);
        screen.show(QStringLiteral("TxtFinder"), false);
        screen.show(QStringLiteral("ButtonFinder"), true);
        screen.unitsDone();
    }

    screen.setProgress(0);
    screen.setProgressLabel(QString());
}

// One unit: steps 4 to 8 of the pass. esito says whether the pass goes on with the next unit
// or ends without reaching the end of its units.
engine::Step DownloadPass::unit(const QString &batteryId, const QString &descrizione,
                                const QString &subjectName, Outcome &outcome)
{
    outcome = Outcome::End;
    screen.show(QStringLiteral("Clessidra"), true);
    engine::Request reply;
    co_await core::postWithRetry(
        network, config, batteryRequest(config, tempIdConcorso, tempIdMateria), reply, lcBanks());

    // The body (of the retry, if one was sent) is decoded before the outcome is checked, a
    // failed request's too. Decoding a large body takes longer than a frame: it is read on a
    // worker thread, and its records are decoded later a slice at a time.
    BodyRecords body;
    // Named before the co_await: g++ 12 would release a capture written inside it twice.
    auto read = [bytes = reply.body(), id = tempIdConcorso] { return openBody(bytes, id); };
    co_await offTheFrame(std::move(read), body);
    const QString error = reply.error();
    const int status = reply.statusCode();
    reply = engine::Request(); // the body stays with the records only
    screen.show(QStringLiteral("Clessidra"), false);
    screen.show(QStringLiteral("Download"), false);
    screen.show(QStringLiteral("DownloadProgressBar"), true);

    switch (bodyOutcome(error, body.count())) {
    case BodyOutcome::RequestFailed:
        screen.message(texts::errorPrefix + networkErrorText(error, status));
        outcome = Outcome::Next;
        co_return;
    case BodyOutcome::NotFound:
        screen.show(QStringLiteral("DownloadProgressBar"), false);
        screen.message(texts::databaseNotFound);
        co_await reportMissing();
        co_return;
    case BodyOutcome::ToImport:
        break;
    }

    std::optional<core::Connection> battery = openForImport(batteryId);
    if (!battery)
        co_return;

    co_await engine::nextFrame();
    std::unique_ptr<BatteryImport> import;
    try {
        import = std::make_unique<BatteryImport>(std::move(*battery),
                                                 BatteryImport::Records(BodyReading { body }),
                                                 body.count(), config.ParolaQ);
        import->foldBackElsewhere();
    } catch (const core::DbError &error) {
        // The file cannot take the import's statements.
        qCWarning(lcBanks).noquote() << error.message();
        abortUnit(batteryId, error.isFull());
        co_return;
    }
    body = BodyRecords(); // the import holds what it still needs
    const QByteArray file = sqlite3_db_filename(import->battery().handle(), "main");
    BatteryImport::State state;
    // The log folded back on a worker while the slices go on.
    std::future<BatteryImport::State> folding;
    for (int slice = 1; (state = import->step()) == BatteryImport::State::Running; ++slice) {
        screen.setProgress(import->progress());
        if (slice % slicesPerFold == 0
            && (!folding.valid()
                || folding.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
            folding = std::async(std::launch::async, foldBack, file, false);
        co_await engine::nextFrame();
    }
    if (folding.valid()) { // a fold that fails here leaves its pages to the last one
        const auto settled = [&folding] {
            return folding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        co_await engine::waitUntil(settled);
    }
    if (state == BatteryImport::State::Done) {
        // The import's connection goes on the worker too: closing the last connection to the
        // file folds the log back into it, and the last fold wants the file to itself.
        auto foldAtTheEnd = [file, done = std::move(import)]() mutable {
            done.reset();
            return foldBack(file, true);
        };
        co_await offTheFrame(std::move(foldAtTheEnd), state);
    }
    if (state != BatteryImport::State::Done) {
        import.reset();
        abortUnit(batteryId, state == BatteryImport::State::StorageFull);
        co_return;
    }

    const CurrentBattery fresh { batteryId, descrizione };
    if (!registerBattery(fresh, subjectName)) {
        abortUnit(batteryId, registrationFailedForSpace);
        co_return;
    }
    screen.showCurrentBattery(fresh);
    co_await engine::waitSeconds(0.5);
    screen.show(QStringLiteral("DownloadProgressBar"), false);
    screen.rebuildList();
    screen.playPassed();
    qCInfo(lcBanks).noquote() << QStringLiteral("fine elaborazione");
    outcome = Outcome::Next;
}

// A file of this id that no listed battery owns is a leftover (of a kill, or of a failure that
// could not clean up): the download starts from a fresh copy of the template instead. A file
// still there belongs to a listed battery: not the pass's own, never deleted for a failure.
void DownloadPass::startFromNewFile(const QString &batteryId)
{
    passBattery = batteryId;
    if (std::optional<core::Connection> main = openMainDatabase()) {
        try {
            if (!isListed(*main, batteryId))
                deleteBatteryFile(batteryId);
        } catch (const core::DbError &error) {
            qCWarning(lcBanks).noquote() << error.message();
        }
    }
    passMadeFile = !QFile::exists(batteryPath(batteryId));
}

// Opens the battery file for the import, creating it from the template when it does not exist.
// A file without the question table (empty, or left so by a failure) gives way to a fresh copy
// of the template. std::nullopt, with the message shown, when no file can be had: the template
// copy failed (DatabaseNonCopiato), or the file on the device cannot be opened or read, which the
// pass leaves as it is unless it made it.
std::optional<core::Connection> DownloadPass::openForImport(const QString &batteryId)
{
    core::GlobalGen *state = core::GlobalGen::instance();
    for (bool freshCopy = false;; freshCopy = true) {
        passMadeFile = passMadeFile || !QFile::exists(batteryPath(batteryId));
        std::optional<core::Connection> battery = openBatteryFile(batteryId);
        if (state && state->DatabaseNonCopiato) {
            screen.warn(texts::copyFailed, texts::freeSpaceType);
            screen.show(QStringLiteral("DownloadProgressBar"), false);
            state->DatabaseNonCopiato = false;
            if (passMadeFile)
                deleteBatteryFile(batteryId);
            return std::nullopt;
        }
        const BatteryFileState found
            = battery ? batteryFileState(*battery) : BatteryFileState::Unreadable;
        if (found == BatteryFileState::Usable)
            return battery;
        battery.reset();
        if (found == BatteryFileState::WithoutQuestionTable && !freshCopy) {
            qCInfo(lcBanks).noquote()
                << QStringLiteral("Battery file without questions, made again:") << batteryId;
            if (deleteBatteryFile(batteryId)) {
                passMadeFile = true;
                continue;
            }
        }
        screen.warn(texts::unreadableBattery, QString());
        screen.show(QStringLiteral("DownloadProgressBar"), false);
        if (passMadeFile)
            deleteBatteryFile(batteryId);
        return std::nullopt;
    }
}

// Lists the battery (and the subject of a personal one) and makes it current. False when the
// main database or the preferences could not be written; registrazioneFallitaPerSpazio then
// says whether the storage was full.
bool DownloadPass::registerBattery(const CurrentBattery &fresh, const QString &subjectName)
{
    registrationFailedForSpace = false;
    try {
        std::optional<core::Connection> main = openMainDatabase();
        if (!main)
            throw core::DbError(0, QStringLiteral("the main database cannot be opened"));
        core::Transaction transaction(*main);
        recordBattery(*main, fresh.id, fresh.descrizione);
        if (core::BatteriaPersonalizzata(fresh.id))
            recordSubject(*main, fresh.id, tempIdMateria, tempIdConcorso, subjectName);
        transaction.commit();
    } catch (const core::DbError &error) {
        qCWarning(lcBanks).noquote() << error.message();
        registrationFailedForSpace = error.isFull();
        return false;
    }
    if (!fresh.save()) {
        // The preference store writes nothing on a full disk and says only that it failed.
        registrationFailedForSpace = true;
        return false;
    }
    return true;
}

// The battery of the pass cannot be kept: its file goes, and with it the rows of the subjects
// of a personal battery registered before, so no battery is listed without its file and no file
// is left unlisted. A current battery that was this one gives way to the one current when the
// pass started, or to none. The message (none when empty) says why.
void DownloadPass::discardBattery(const QString &batteryId, const QString &message,
                                  const QString &type)
{
    if (!message.isEmpty())
        screen.warn(message, type);
    screen.show(QStringLiteral("DownloadProgressBar"), false);
    deleteBatteryFile(batteryId);
    std::optional<core::Connection> main = openMainDatabase();
    if (!main)
        return;
    try {
        const CurrentBattery before = CurrentBattery::load();
        CurrentBattery after = deleteBattery(*main, batteryId, before);
        if (before.id == batteryId && batteryAtStart.id != batteryId
            && isListed(*main, batteryAtStart.id)) {
            batteryAtStart.save();
            after = batteryAtStart;
        }
        if (!(after == before))
            screen.showCurrentBattery(after);
        screen.rebuildList();
    } catch (const core::DbError &error) {
        qCWarning(lcBanks).noquote() << error.message();
    }
}

// The battery of the pass cannot be finished. A full storage costs the battery, as the storage
// message says. Any other failure is told as such; the battery goes only when the pass made its
// file, so a file that was on the device before stays.
void DownloadPass::abortUnit(const QString &batteryId, bool storageFull)
{
    if (storageFull)
        discardBattery(batteryId, texts::storageFull, texts::freeSpaceType);
    else if (passMadeFile && !batteryId.isEmpty())
        discardBattery(batteryId, texts::importFailed);
    else {
        screen.warn(texts::importFailed, QString());
        screen.show(QStringLiteral("DownloadProgressBar"), false);
    }
}

engine::Step DownloadPass::reportMissing()
{
    engine::Request reply;
    co_await core::postWithRetry(network, config,
                                 missingBatteryReport(config, tempIdConcorso, tempIdMateria), reply,
                                 lcBanks());
}

} // namespace banks
