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
BatteryImport::Stato foldBack(const QByteArray &file, bool atTheEnd)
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
        return BatteryImport::Stato::Fallita;
    }
    if (done) {
        sqlite3_close_v2(db);
        return BatteryImport::Stato::Finita;
    }
    const int code = sqlite3_extended_errcode(db);
    const bool full = core::isFullStorage(code, core::systemErrorOf(db, code));
    qCWarning(lcBanks).noquote() << QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    return full ? BatteryImport::Stato::MemoriaPiena : BatteryImport::Stato::Fallita;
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
    idPasso.clear();
    fileDelPasso = false;
    try {
        engine::Step pass = scaricaConcorsoMateria(std::move(request));
        co_await std::move(pass);
    } catch (const std::exception &error) {
        // The pass has ended by now (its flags lowered, its files closed): what is left is to
        // say so, and to drop a battery it made and could not finish.
        qCWarning(lcBanks).noquote() << QStringLiteral("Download pass failed:") << error.what();
        screen.mostra(QStringLiteral("Clessidra"), false);
        screen.mostra(QStringLiteral("Download"), false);
        interrompi(idPasso, false);
        screen.barra(0);
        screen.etichettaBarra(QString());
    }
}

engine::Step DownloadPass::scaricaConcorsoMateria(DownloadRequest request)
{
    co_await engine::endOfFrame();
    screen.mostra(QStringLiteral("PulsanteAvanti"), false);
    screen.mostra(QStringLiteral("PulsanteConsigli"), true);
    screen.etichettaBarra(QString());
    const engine::ScopedSwitch busy(running);
    reachedEnd = false;
    const engine::ScopedSwitch awake([this](bool on) { screen.schermoAcceso(on); });
    qCInfo(lcBanks).noquote() << QStringLiteral("inizia elaborazione");
    correnteIniziale = CurrentBattery::load();
    partiDaFileNuovo(request.personale ? personalPrefix + request.nome : request.idConcorso);

    Esito esito = Esito::Prossima;
    if (request.personale) {
        const QString idBatteria = personalPrefix + request.nome;
        for (const auto &materia : request.materie) {
            if (!materia->sel)
                continue;
            screen.mostra(QStringLiteral("Download"), true);
            tempIdMateria = materia->id_materia;
            screen.etichettaBarra(materia->name);
            tempIdConcorso.clear(); // never the previous subject's, if the lookup fails
            if (auto main = openMainDatabase())
                tempIdConcorso = concorsoDellaMateria(*main, materia->id_materia);
            co_await unita(idBatteria, request.nome, materia->name, esito);
            if (esito == Esito::Fine)
                break;
            screen.barra(0);
        }
    } else {
        screen.mostra(QStringLiteral("Download"), true);
        tempIdConcorso = request.idConcorso;
        tempIdMateria.clear();
        co_await unita(request.idConcorso, request.descrizione, QString(), esito);
    }

    if (esito == Esito::Prossima) {
        reachedEnd = true;
        screen.mostra(QStringLiteral("PulsanteAvanti"), true);
        screen.mostra(QStringLiteral("PulsanteConsigli"), false);
        screen.mostra(QStringLiteral("ScaricaBatteria"), false);
        screen.mostra(QStringLiteral("TxtFinder"), false);
        screen.mostra(QStringLiteral("ButtonFinder"), true);
        screen.unitaFinite();
    }

    screen.barra(0);
    screen.etichettaBarra(QString());
}

// One unit: steps 4 to 8 of the pass. esito says whether the pass goes on with the next unit
// or ends without reaching the end of its units.
engine::Step DownloadPass::unita(const QString &idBatteria, const QString &descrizione,
                                 const QString &nomeMateria, Esito &esito)
{
    esito = Esito::Fine;
    screen.mostra(QStringLiteral("Clessidra"), true);
    engine::Request reply;
    co_await core::postWithRetry(network, config,
                                 richiestaBatteria(config, tempIdConcorso, tempIdMateria), reply,
                                 lcBanks());

    // The body (of the retry, if one was sent) is decoded before the outcome is checked, a
    // failed request's too. Decoding a large body takes longer than a frame: it is read on a
    // worker thread, and its records are decoded later a slice at a time.
    BodyRecords body;
    // Named before the co_await: g++ 12 would release a capture written inside it twice.
    auto read = [bytes = reply.body(), id = tempIdConcorso] { return apriCorpo(bytes, id); };
    co_await offTheFrame(std::move(read), body);
    const QString error = reply.error();
    const int status = reply.statusCode();
    reply = engine::Request(); // the body stays with the records only
    screen.mostra(QStringLiteral("Clessidra"), false);
    screen.mostra(QStringLiteral("Download"), false);
    screen.mostra(QStringLiteral("DownloadProgressBar"), true);

    switch (esitoRisposta(error, body.count())) {
    case EsitoRisposta::RichiestaFallita:
        screen.messaggio(texts::errore + networkErrorText(error, status));
        esito = Esito::Prossima;
        co_return;
    case EsitoRisposta::NonTrovato:
        screen.mostra(QStringLiteral("DownloadProgressBar"), false);
        screen.messaggio(texts::databaseNonTrovato);
        co_await segnala();
        co_return;
    case EsitoRisposta::DaImportare:
        break;
    }

    std::optional<core::Connection> battery = apriPerImportazione(idBatteria);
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
        interrompi(idBatteria, error.isFull());
        co_return;
    }
    body = BodyRecords(); // the import holds what it still needs
    const QByteArray file = sqlite3_db_filename(import->battery().handle(), "main");
    BatteryImport::Stato stato;
    // The log folded back on a worker while the slices go on.
    std::future<BatteryImport::Stato> folding;
    for (int slice = 1; (stato = import->step()) == BatteryImport::Stato::InCorso; ++slice) {
        screen.barra(import->progress());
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
    if (stato == BatteryImport::Stato::Finita) {
        // The import's connection goes on the worker too: closing the last connection to the
        // file folds the log back into it, and the last fold wants the file to itself.
        auto foldAtTheEnd = [file, done = std::move(import)]() mutable {
            done.reset();
            return foldBack(file, true);
        };
        co_await offTheFrame(std::move(foldAtTheEnd), stato);
    }
    if (stato != BatteryImport::Stato::Finita) {
        import.reset();
        interrompi(idBatteria, stato == BatteryImport::Stato::MemoriaPiena);
        co_return;
    }

    const CurrentBattery nuova { idBatteria, descrizione };
    if (!registra(nuova, nomeMateria)) {
        interrompi(idBatteria, registrazioneFallitaPerSpazio);
        co_return;
    }
    screen.batteriaCorrente(nuova);
    co_await engine::waitSeconds(0.5);
    screen.mostra(QStringLiteral("DownloadProgressBar"), false);
    screen.ricostruisciElenco();
    screen.suonoSuperato();
    qCInfo(lcBanks).noquote() << QStringLiteral("fine elaborazione");
    esito = Esito::Prossima;
}

// A file of this id that no listed battery owns is a leftover (of a kill, or of a failure that
// could not clean up): the download starts from a fresh copy of the template instead. A file
// still there belongs to a listed battery: not the pass's own, never deleted for a failure.
void DownloadPass::partiDaFileNuovo(const QString &idBatteria)
{
    idPasso = idBatteria;
    if (std::optional<core::Connection> main = openMainDatabase()) {
        try {
            if (!batteriaElencata(*main, idBatteria))
                eliminaFileBatteria(idBatteria);
        } catch (const core::DbError &error) {
            qCWarning(lcBanks).noquote() << error.message();
        }
    }
    fileDelPasso = !QFile::exists(fileBatteria(idBatteria));
}

// Opens the battery file for the import, creating it from the template when it does not exist.
// A file without the question table (empty, or left so by a failure) gives way to a fresh copy
// of the template. std::nullopt, with the message shown, when no file can be had: the template
// copy failed (DatabaseNonCopiato), or the file on the device cannot be opened or read, which the
// pass leaves as it is unless it made it.
std::optional<core::Connection> DownloadPass::apriPerImportazione(const QString &idBatteria)
{
    core::GlobalGen *state = core::GlobalGen::instance();
    for (bool freshCopy = false;; freshCopy = true) {
        fileDelPasso = fileDelPasso || !QFile::exists(fileBatteria(idBatteria));
        std::optional<core::Connection> battery = apriBatteria(idBatteria);
        if (state && state->DatabaseNonCopiato) {
            screen.attenzione(texts::copiaNonRiuscita, texts::tipoLiberareSpazio);
            screen.mostra(QStringLiteral("DownloadProgressBar"), false);
            state->DatabaseNonCopiato = false;
            if (fileDelPasso)
                eliminaFileBatteria(idBatteria);
            return std::nullopt;
        }
        const BatteryFileState found
            = battery ? batteryFileState(*battery) : BatteryFileState::Unreadable;
        if (found == BatteryFileState::Usable)
            return battery;
        battery.reset();
        if (found == BatteryFileState::WithoutQuestionTable && !freshCopy) {
            qCInfo(lcBanks).noquote()
                << QStringLiteral("Battery file without questions, made again:") << idBatteria;
            if (eliminaFileBatteria(idBatteria)) {
                fileDelPasso = true;
                continue;
            }
        }
        screen.attenzione(texts::batteriaIlleggibile, QString());
        screen.mostra(QStringLiteral("DownloadProgressBar"), false);
        if (fileDelPasso)
            eliminaFileBatteria(idBatteria);
        return std::nullopt;
    }
}

// Lists the battery (and the subject of a personal one) and makes it current. False when the
// main database or the preferences could not be written; registrazioneFallitaPerSpazio then
// says whether the storage was full.
bool DownloadPass::registra(const CurrentBattery &nuova, const QString &nomeMateria)
{
    registrazioneFallitaPerSpazio = false;
    try {
        std::optional<core::Connection> main = openMainDatabase();
        if (!main)
            throw core::DbError(0, QStringLiteral("the main database cannot be opened"));
        core::Transaction transaction(*main);
        registraBatteria(*main, nuova.id, nuova.descrizione);
        if (core::BatteriaPersonalizzata(nuova.id))
            registraMateria(*main, nuova.id, tempIdMateria, tempIdConcorso, nomeMateria);
        transaction.commit();
    } catch (const core::DbError &error) {
        qCWarning(lcBanks).noquote() << error.message();
        registrazioneFallitaPerSpazio = error.isFull();
        return false;
    }
    if (!nuova.save()) {
        // The preference store writes nothing on a full disk and says only that it failed.
        registrazioneFallitaPerSpazio = true;
        return false;
    }
    return true;
}

// The battery of the pass cannot be kept: its file goes, and with it the rows of the subjects
// of a personal battery registered before, so no battery is listed without its file and no file
// is left unlisted. A current battery that was this one gives way to the one current when the
// pass started, or to none. The message (none when empty) says why.
void DownloadPass::scartaBatteria(const QString &idBatteria, const QString &messaggio,
                                  const QString &tipo)
{
    if (!messaggio.isEmpty())
        screen.attenzione(messaggio, tipo);
    screen.mostra(QStringLiteral("DownloadProgressBar"), false);
    eliminaFileBatteria(idBatteria);
    std::optional<core::Connection> main = openMainDatabase();
    if (!main)
        return;
    try {
        const CurrentBattery prima = CurrentBattery::load();
        CurrentBattery dopo = eliminaBatteria(*main, idBatteria, prima);
        if (prima.id == idBatteria && correnteIniziale.id != idBatteria
            && batteriaElencata(*main, correnteIniziale.id)) {
            correnteIniziale.save();
            dopo = correnteIniziale;
        }
        if (!(dopo == prima))
            screen.batteriaCorrente(dopo);
        screen.ricostruisciElenco();
    } catch (const core::DbError &error) {
        qCWarning(lcBanks).noquote() << error.message();
    }
}

// The battery of the pass cannot be finished. A full storage costs the battery, as the storage
// message says. Any other failure is told as such; the battery goes only when the pass made its
// file, so a file that was on the device before stays.
void DownloadPass::interrompi(const QString &idBatteria, bool memoriaPiena)
{
    if (memoriaPiena)
        scartaBatteria(idBatteria, texts::memoriaPiena, texts::tipoLiberareSpazio);
    else if (fileDelPasso && !idBatteria.isEmpty())
        scartaBatteria(idBatteria, texts::importazioneNonRiuscita);
    else {
        screen.attenzione(texts::importazioneNonRiuscita, QString());
        screen.mostra(QStringLiteral("DownloadProgressBar"), false);
    }
}

engine::Step DownloadPass::segnala()
{
    engine::Request reply;
    co_await core::postWithRetry(
        network, config, segnalazioneBatteriaMancante(config, tempIdConcorso, tempIdMateria), reply,
        lcBanks());
}

} // namespace banks
