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
    BatteryImport import(std::move(*battery), body.records, body.count, config.ParolaQ);
    BatteryImport::Stato stato;
    while ((stato = import.step()) == BatteryImport::Stato::InCorso) {
        screen.barra(import.progress());
        co_await engine::nextFrame();
    }
    if (stato == BatteryImport::Stato::MemoriaPiena) {
        screen.attenzione(texts::memoriaPiena, texts::tipoLiberareSpazio);
        screen.mostra(QStringLiteral("DownloadProgressBar"), false);
        import.battery().close();
        // The subjects of a personal battery registered before the storage ran full go with
        // the file, so no battery is listed without its file.
        eliminaFileBatteria(idBatteria);
        if (auto main = openMainDatabase()) {
            try {
                const CurrentBattery prima = CurrentBattery::load();
                const CurrentBattery dopo = eliminaBatteria(*main, idBatteria, prima);
                if (!(dopo == prima))
                    screen.batteriaCorrente(dopo);
                screen.ricostruisciElenco();
            } catch (const core::DbError &error) {
                qCWarning(lcBanks).noquote() << error.message();
            }
        }
        co_return;
    }

    const CurrentBattery nuova { idBatteria, descrizione };
    try {
        std::optional<core::Connection> main = openMainDatabase();
        if (!main)
            throw core::DbError(0, QStringLiteral("the main database cannot be opened"));
        registraBatteria(*main, idBatteria, descrizione);
        if (core::BatteriaPersonalizzata(idBatteria))
            registraMateria(*main, idBatteria, tempIdMateria, tempIdConcorso, nomeMateria);
    } catch (const core::DbError &error) {
        // The battery cannot be listed: the pass ends here, its file left for a new attempt.
        qCWarning(lcBanks).noquote() << error.message();
        screen.mostra(QStringLiteral("DownloadProgressBar"), false);
        co_return;
    }
    nuova.save();
    screen.batteriaCorrente(nuova);
    co_await engine::waitSeconds(0.5);
    screen.mostra(QStringLiteral("DownloadProgressBar"), false);
    screen.ricostruisciElenco();
    import.battery().close();
    screen.suonoSuperato();
    qCInfo(lcBanks).noquote() << QStringLiteral("fine elaborazione");
    esito = Esito::Prossima;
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
