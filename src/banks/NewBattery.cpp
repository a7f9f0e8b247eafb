#include "banks/NewBattery.h"

#include "banks/BatteryRegistry.h"
#include "banks/Catalogue.h"
#include "banks/MainDatabase.h"
#include "banks/PersonalBattery.h"
#include "banks/Texts.h"
#include "core/Connectivity.h"
#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "engine/services/Resources.h"
#include "mainmenu/MenuMain.h"

namespace banks {

using engine::Widget;
using Layout = mainmenu::MessageBoxMain::Layout;

NewBattery::NewBattery(mainmenu::MenuMain &menu)
    : BankPart(menu)
    , config(core::Config::current())
{
    pass = std::make_unique<DownloadPass>(menu.engine().network(), config,
                                          static_cast<DownloadScreen &>(*this));
    registerAction("ApreMessageBat_Selez", [this] { ApreMessageBat_Selez(); });
    registerAction("BackMessageBat_Selez", [this] { BackMessageBat_Selez(); });
    registerAction("ApreMessageBat_Ente", [this] { ApreMessageBat_Ente(); });
    registerAction("BackMessageBat_Ente", [this] { BackMessageBat_Ente(); });
    registerAction("ApreMessageBat_Concorso", [this] { ApreMessageBat_Concorso(); });
    registerAction("BackMessageBat_Concorso", [this] { BackMessageBat_Concorso(); });
    registerAction("ApreMessageBat_Anno", [this] { ApreMessageBat_Anno(); });
    registerAction("BackMessageBat_Anno", [this] { BackMessageBat_Anno(); });
    registerAction("ApreMessageBat_Riepilogo", [this] { ApreMessageBat_Riepilogo(); });
    registerAction("BackMessageBat_Riepilogo", [this] { BackMessageBat_Riepilogo(); });
    registerAction("ApreMessageBat_Descrizione", [this] { ApreMessageBat_Descrizione(); });
    registerAction("ApreMessageBat_Descrizione2", [this] {
        FlagdaMain = true;
        ApreMessageBat_Descrizione();
    });
    registerAction("BackMessageBat_Descrizione", [this] { BackMessageBat_Descrizione(); });
    registerAction("ApreMessageBat_Nome", [this] { ApreMessageBat_Nome(); });
    registerAction("BackMessageBat_Nome", [this] { BackMessageBat_Nome(); });
    registerAction("initEnte", [this] { this->menu.start(initEnte()); });
    registerAction("ScaricaConcorso", [this] { ScaricaConcorso(); });
    registerAction("PremiPulsanteAvanti", [this] { PremiPulsanteAvanti(); });
    personal = std::make_unique<PersonalBattery>(menu, *this);
}

NewBattery::~NewBattery() = default;

void NewBattery::created()
{
    personal->created();
}

void NewBattery::InitRiepilogo(const QString &row)
{
    menu.start(initRiepilogo(row));
}

void NewBattery::closeSummary()
{
    closeDialog(window::summary, [this] {
        widget(QStringLiteral("PulsanteAvanti")).setActive(false);
        widget(QStringLiteral("DownloadProgressBar")).setValue(0);
    });
}

void NewBattery::ApreMessageBat_Selez()
{
    if (!puoAggiungereBatteria(readMainDatabase<int>(&numeroBatterie, 0))) {
        menu.messageBox().Message1button(texts::attenzione, texts::troppeBatterie, false);
        return;
    }
    widget(window::kind).setActive(true);
    closeLater(window::list);
    menu.suona(menu.g().SuonoApreFinestra);
}

void NewBattery::BackMessageBat_Selez()
{
    closeDialog(window::kind);
    menu.hook(QStringLiteral("ApreBatterie"));
}

void NewBattery::ApreMessageBat_Ente()
{
    widget(window::body).setActive(true);
    closeLater(window::kind);
    menu.suona(menu.g().SuonoApreFinestra);
}

void NewBattery::BackMessageBat_Ente()
{
    closeDialog(window::body);
    ApreMessageBat_Selez();
}

void NewBattery::ApreMessageBat_Concorso()
{
    openWindow(window::competition);
}

void NewBattery::BackMessageBat_Concorso()
{
    closeDialog(window::competition);
    ApreMessageBat_Ente();
}

void NewBattery::ApreMessageBat_Anno()
{
    openWindow(window::year);
}

void NewBattery::BackMessageBat_Anno()
{
    closeDialog(window::year);
    ApreMessageBat_Concorso();
}

void NewBattery::ApreMessageBat_Riepilogo()
{
    openWindow(window::summary);
}

void NewBattery::BackMessageBat_Riepilogo()
{
    if (Downloaded) {
        PremiPulsanteAvanti();
        return;
    }
    if (inDownload())
        return;
    closeSummary();
    widget(QStringLiteral("PulsanteAvanti")).setActive(false);
    widget(QStringLiteral("DownloadProgressBar")).setActive(false);
    widget(QStringLiteral("ScaricaBatteria")).setActive(true);
    if (inSelMateria)
        menu.hook(QStringLiteral("ApreMessageBat_Materia"));
    else
        ApreMessageBat_Anno();
}

void NewBattery::ApreMessageBat_Descrizione()
{
    if (!FlagdaMain)
        closeSummary();
    widget(window::guide).setActive(true);
    QString testo = engine::Resources::text(QStringLiteral("Tex/10Consigli"));
    if (!FlagdaMain)
        testo.prepend(texts::avvisoImportazione);
    widget(QStringLiteral("TestoDescrizione")).setText(testo);
    widget(QStringLiteral("VerticalScrollDes")).setValue(0);
    menu.suona(menu.g().SuonoApreFinestra);
}

void NewBattery::BackMessageBat_Descrizione()
{
    closeDialog(window::guide);
    if (!FlagdaMain)
        ApreMessageBat_Riepilogo();
    FlagdaMain = false;
}

void NewBattery::ApreMessageBat_Nome()
{
    closeDialog(window::kind);
    openWindow(window::name);
}

void NewBattery::BackMessageBat_Nome()
{
    closeDialog(window::name);
    ApreMessageBat_Selez();
}

engine::Step NewBattery::initEnte()
{
    const QList<core::CONCORSI> rows = readMainDatabase<QList<core::CONCORSI>>(&enti);
    for (const core::CONCORSI &row : rows)
        addRow(QStringLiteral("GridEnte"), row.id_ente, row.ente,
               [this](const Widget &r) { menu.start(initConcorso(r.name())); });
    co_await engine::endOfFrame();
    widget(QStringLiteral("GridEnte")).reposition();
}

engine::Step NewBattery::initConcorso(QString ente)
{
    Last_Ente = ente;
    clearRows(QStringLiteral("GridConcorso"));
    co_await engine::endOfFrame();

    widget(QStringLiteral("GridConcorso")).reposition();
    ApreMessageBat_Concorso();
    closeDialog(window::body);
    const QStringList names = readMainDatabase<QStringList>(
        [&ente](core::Connection &main) { return concorsiDellEnte(main, ente); });
    for (const QString &name : names)
        addRow(QStringLiteral("GridConcorso"), name, name,
               [this](const Widget &r) { menu.start(initAnno(r.name())); });
    co_await engine::endOfFrame();
    relayoutRows(QStringLiteral("GridConcorso"), QStringLiteral("ScrollConcorso"));
}

engine::Step NewBattery::initAnno(QString name)
{
    clearRows(QStringLiteral("GridAnno"));
    co_await engine::endOfFrame();

    widget(QStringLiteral("GridAnno")).reposition();
    ApreMessageBat_Anno();
    closeDialog(window::competition);
    // The years on the device are the names of the battery list's rows.
    QStringList scaricati;
    for (const Widget &row : widget(QStringLiteral("GridBatteria")).children())
        scaricati.append(row.name());
    const QList<core::CONCORSI> anni = readMainDatabase<QList<core::CONCORSI>>(
        [&](core::Connection &main) { return anniDaScaricare(main, Last_Ente, name, scaricati); });
    for (const core::CONCORSI &anno : anni)
        addRow(QStringLiteral("GridAnno"), anno.id, anno.anno,
               [this](const Widget &r) { menu.start(initRiepilogo(r.name())); });
    co_await engine::endOfFrame();
    relayoutRows(QStringLiteral("GridAnno"), QStringLiteral("ScrollAnno"));

    if (anni.isEmpty()) {
        menu.messageBox().Message1button(texts::attenzione, texts::anniGiaScaricati, false);
        co_await engine::waitSeconds(0.6);
        BackMessageBat_Anno();
    }
}

engine::Step NewBattery::initRiepilogo(QString id)
{
    Temp_Id_Concorso.clear();
    Temp_Id_Materia.clear();
    ApreMessageBat_Riepilogo();
    const Widget testo = widget(QStringLiteral("Testo_Riepilogo"));
    if (inSelMateria) {
        closeDialog(window::subjects);
        testo.setTextAlignment(Qt::AlignLeft);
        QString elenco = texts::materieSelezionate;
        int numero = 0;
        for (const auto &materia : menu.g().MMaterie)
            if (materia->sel)
                elenco += QStringLiteral("\n%1) %2").arg(++numero).arg(materia->name);
        testo.setText(elenco);
    } else {
        testo.setTextAlignment(Qt::AlignHCenter);
        Temp_Id_Concorso = id;
        closeDialog(window::year);
        const std::optional<QString> titolo = readMainDatabase<std::optional<QString>>(
            [&id](core::Connection &main) { return titoloConcorso(main, id); });
        if (titolo) {
            testo.setText(*titolo);
            Last_Des_Concorso = *titolo;
        }
    }
    widget(QStringLiteral("ScrollRiepilogo")).resetScroll();
    co_await engine::endOfFrame();
}

void NewBattery::ScaricaConcorso()
{
    if (inDownload())
        return;
    if (!core::isInternetAvailable(menu.engine().network(), config)) {
        menu.messageBox().mostra(texts::connessioneMancante, Layout::UnPulsante);
        return;
    }
    DownloadRequest request;
    if (inSelMateria) {
        request.personale = true;
        request.nome = personal->name();
        request.materie = menu.g().MMaterie;
    } else {
        request.idConcorso = Temp_Id_Concorso;
        request.descrizione = Last_Des_Concorso;
    }
    registrata = false;
    menu.start(pass->run(std::move(request)));
}

void NewBattery::PremiPulsanteAvanti()
{
    Downloaded = false;
    inSelMateria = false;
    closeSummary();
    menu.hook(QStringLiteral("BatterieEsci"));
    widget(QStringLiteral("PulsanteAvanti")).setActive(false);
    widget(QStringLiteral("ScaricaBatteria")).setActive(true);
    menu.hook(QStringLiteral("InitDMateria"));
}

void NewBattery::mostra(const QString &name, bool visibile)
{
    const Widget shown = widget(name);
    if (name == QLatin1String("Clessidra")) {
        // While the request waits the hourglass shades the screen behind the summary, not the
        // summary itself: its download label and its guide button stay in sight and in reach.
        if (!clessidraDepth)
            clessidraDepth = shown.depth();
        shown.setDepth(visibile ? widget(window::summary).depth() - 1 : *clessidraDepth);
    }
    shown.setActive(visibile);
}

void NewBattery::barra(double valore)
{
    widget(QStringLiteral("DownloadProgressBar")).setValue(valore);
}

void NewBattery::etichettaBarra(const QString &testo)
{
    widget(QStringLiteral("DownloadProgressBar")).child(1).setText(testo);
}

void NewBattery::messaggio(const QString &testo)
{
    menu.messageBox().mostra(testo, Layout::UnPulsante);
}

void NewBattery::attenzione(const QString &testo, const QString &tipo)
{
    menu.messageBox().Message1button(texts::attenzione, testo, false, tipo);
}

void NewBattery::schermoAcceso(bool sempre)
{
    menu.engine().device().setKeepAwake(sempre);
}

void NewBattery::batteriaCorrente(const CurrentBattery &)
{
    registrata = true;
    menu.leggiBatteriaCorrente();
}

void NewBattery::ricostruisciElenco()
{
    menu.hook(QStringLiteral("initBatterie"));
}

void NewBattery::suonoSuperato()
{
    menu.suona(menu.g().SuonoQuizSuperato);
}

void NewBattery::unitaFinite()
{
    Downloaded = true;
    // The flow goes on the same way after a failed request; the caption says how it went.
    widget(QStringLiteral("PulsanteAvanti"))
        .setText(registrata ? texts::avantiScaricata : texts::avantiNonRiuscito);
    menu.hook(QStringLiteral("ResetSelezioneMateria"));
    widget(QStringLiteral("TxtNome")).setInputText(QStringLiteral("mia batteria quiz"), false);
}

} // namespace banks
