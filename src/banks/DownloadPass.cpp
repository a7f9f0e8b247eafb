#include "banks/DownloadPass.h"

#include "banks/BanksLog.h"
#include "banks/BatteryImport.h"
#include "banks/Catalogue.h"
#include "banks/Connectivity.h"
#include "banks/DownloadBody.h"
#include "banks/MainDatabase.h"
#include "banks/NetworkErrors.h"
#include "banks/ServerRequests.h"
#include "banks/Texts.h"
#include "core/Basedati.h"
#include "core/GlobalGen.h"
#include "core/Names.h"
#include "engine/loop/ScopedSwitch.h"
#include "engine/services/Network.h"

namespace banks {

namespace {

const QString personalPrefix = QStringLiteral("pers_");

// Sends a form, and once more to the retry address when it fails; the last request.
engine::Step inviaConRiprova(engine::Network &network, const core::Config &config, FormRequest form,
                             engine::Request &reply)
{
    reply = network.postForm(form.address, form.fields, form.limits);
    co_await reply;
    if (!reply.failed())
        co_return;
    qCInfo(lcBanks).noquote() << QStringLiteral("ERRORE WWWForm: ") + reply.error();
    reply = network.postForm(indirizzoRiprova(config, form.address), form.fields, form.limits);
    co_await reply;
}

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
    co_await inviaConRiprova(network, config,
                             richiestaBatteria(config, tempIdConcorso, tempIdMateria), reply);

    DownloadBody body;
    if (!reply.failed())
        body = leggiCorpo(reply.bytes(), tempIdConcorso);
    screen.mostra(QStringLiteral("Clessidra"), false);
    screen.mostra(QStringLiteral("Download"), false);
    screen.mostra(QStringLiteral("DownloadProgressBar"), true);

    switch (esitoRisposta(reply.error(), body.count)) {
    case EsitoRisposta::RichiestaFallita:
        screen.messaggio(texts::errore + networkErrorText(reply.error(), reply.statusCode()));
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

    core::GlobalGen *state = core::GlobalGen::instance();
    std::optional<core::Connection> battery = apriBatteria(idBatteria);
    if (!battery) {
        screen.attenzione(texts::copiaNonRiuscita, texts::tipoLiberareSpazio);
        screen.mostra(QStringLiteral("DownloadProgressBar"), false);
        if (state)
            state->DatabaseNonCopiato = false;
        eliminaFileBatteria(idBatteria);
        co_return;
    }

    co_await engine::nextFrame();
    std::optional<BatteryImport> import;
    try {
        import.emplace(std::move(*battery), body.records, body.count, config.ParolaQ);
    } catch (const core::DbError &error) {
        // The new file cannot take the import's statements: as if the copy had failed.
        qCWarning(lcBanks).noquote() << error.message();
        scartaBatteria(idBatteria,
                       error.isStorageFailure() ? texts::memoriaPiena : texts::copiaNonRiuscita);
        co_return;
    }
    BatteryImport::Stato stato;
    while ((stato = import->step()) == BatteryImport::Stato::InCorso) {
        screen.barra(import->progress());
        co_await engine::nextFrame();
    }
    if (stato == BatteryImport::Stato::MemoriaPiena) {
        import.reset();
        scartaBatteria(idBatteria, texts::memoriaPiena);
        co_return;
    }

    const CurrentBattery nuova { idBatteria, descrizione };
    if (!registra(nuova, nomeMateria)) {
        import.reset();
        scartaBatteria(idBatteria, registrazioneFallitaPerSpazio ? texts::memoriaPiena : QString());
        co_return;
    }
    screen.batteriaCorrente(nuova);
    co_await engine::waitSeconds(0.5);
    screen.mostra(QStringLiteral("DownloadProgressBar"), false);
    screen.ricostruisciElenco();
    import->battery().close();
    screen.suonoSuperato();
    qCInfo(lcBanks).noquote() << QStringLiteral("fine elaborazione");
    esito = Esito::Prossima;
}

// A file of this id that no listed battery owns is a leftover (of a kill, or of a failure that
// could not clean up): the download starts from a fresh copy of the template instead.
void DownloadPass::partiDaFileNuovo(const QString &idBatteria)
{
    std::optional<core::Connection> main = openMainDatabase();
    if (!main)
        return;
    try {
        if (!batteriaElencata(*main, idBatteria))
            eliminaFileBatteria(idBatteria);
    } catch (const core::DbError &error) {
        qCWarning(lcBanks).noquote() << error.message();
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
        registrazioneFallitaPerSpazio = error.isStorageFailure();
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
void DownloadPass::scartaBatteria(const QString &idBatteria, const QString &messaggio)
{
    if (!messaggio.isEmpty())
        screen.attenzione(messaggio, texts::tipoLiberareSpazio);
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

engine::Step DownloadPass::segnala()
{
    engine::Request reply;
    co_await inviaConRiprova(network, config,
                             segnalazioneBatteriaMancante(config, tempIdConcorso, tempIdMateria),
                             reply);
}

bool isInternetAvailable(engine::Network &network, const core::Config &config)
{
    const engine::BlockingReply reply = network.blockingGet(QUrl(config.ProbeUrl), 3000);
    return probeRiuscito(GetHtmlFromUri(reply.status, reply.body), config.ProbeMarker);
}

} // namespace banks
