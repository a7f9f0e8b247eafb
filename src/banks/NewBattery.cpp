/*
 * Leads the user through the windows that add a battery and shows the download on the last of
 * them. One path goes from the kind to the body, competition, year and summary; the other, for a
 * personal battery, goes through the name and the subjects to the same summary. The init steps
 * fill each grid, and a click on a row starts the next step with that row's name. ScaricaConcorso
 * then hands a request to the DownloadPass, which reports back through the screen methods at the
 * end. Downloaded, registered, inSelMateria and FlagdaMain carry the state between these separate
 * calls.
 */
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
    // The pass stores references to config and to this object as its screen, so both must live as
    // long as the pass does.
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
    // The same guide window, opened without the summary behind it. The flag has to be up before
    // the call, because the opening method reads it at once.
    registerAction("ApreMessageBat_Descrizione2", [this] {
        FlagdaMain = true;
        ApreMessageBat_Descrizione();
    });
    registerAction("BackMessageBat_Descrizione", [this] { BackMessageBat_Descrizione(); });
    registerAction("ApreMessageBat_Nome", [this] { ApreMessageBat_Nome(); });
    registerAction("BackMessageBat_Nome", [this] { BackMessageBat_Nome(); });
    // this->menu is the member; a bare menu here would name the constructor's parameter, which the
    // lambda does not capture.
    registerAction("initEnte", [this] { this->menu.start(initEnte()); });
    registerAction("ScaricaConcorso", [this] { ScaricaConcorso(); });
    registerAction("PremiPulsanteAvanti", [this] { PremiPulsanteAvanti(); });
    personal = std::make_unique<PersonalBattery>(menu, *this);
}

// Defined here because deleting the PersonalBattery held by the unique_ptr needs its complete
// type.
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
    // The limit is checked on the way back from the body and name windows too, since both return
    // through this method. A main database that cannot be read counts as 0 batteries.
    if (!canAddBattery(readMainDatabase<int>(&batteryCount, 0))) {
        menu.messageBox().Message1button(texts::warningTitle, texts::tooManyBatteries, false);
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

// Back has three meanings here: after a finished download it does the same as the forward button,
// during one it does nothing, and otherwise it returns to the subjects or the years, whichever led
// to the summary.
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

// Opened from the summary, the guide takes its place and its text starts with the import notice;
// with FlagdaMain set, the summary is left alone and the notice is omitted.
void NewBattery::ApreMessageBat_Descrizione()
{
    if (!FlagdaMain)
        closeSummary();
    widget(window::guide).setActive(true);
    QString text = engine::Resources::text(QStringLiteral("Tex/10Consigli"));
    if (!FlagdaMain)
        text.prepend(texts::importNotice);
    widget(QStringLiteral("TestoDescrizione")).setText(text);
    widget(QStringLiteral("VerticalScrollDes")).setValue(0);
    menu.suona(menu.g().SuonoApreFinestra);
}

void NewBattery::BackMessageBat_Descrizione()
{
    closeDialog(window::guide);
    if (!FlagdaMain)
        ApreMessageBat_Riepilogo();
    // Lowered only after the test above has used it, so that the next opening from the summary
    // finds it false.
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
    const QList<core::CONCORSI> rows = readMainDatabase<QList<core::CONCORSI>>(&bodies);
    for (const core::CONCORSI &row : rows)
        addRow(QStringLiteral("GridEnte"), row.id_ente, row.ente,
               [this](const Widget &r) { menu.start(initConcorso(r.name())); });
    co_await engine::endOfFrame();
    widget(QStringLiteral("GridEnte")).reposition();
}

// The name is taken by value: the step outlives the click that started it, and a reference to the
// caller's string could dangle after the first co_await.
engine::Step NewBattery::initConcorso(QString ente)
{
    // Kept for initAnno, which a later click starts with the competition's name alone and which
    // needs the body as well.
    Last_Ente = ente;
    clearRows(QStringLiteral("GridConcorso"));
    co_await engine::endOfFrame();

    widget(QStringLiteral("GridConcorso")).reposition();
    ApreMessageBat_Concorso();
    closeDialog(window::body);
    // Capturing ente by reference is fine here, since readMainDatabase runs the query before it
    // returns.
    const QStringList names = readMainDatabase<QStringList>(
        [&ente](core::Connection &main) { return competitionsOfBody(main, ente); });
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
    QStringList alreadyDownloaded;
    for (const Widget &row : widget(QStringLiteral("GridBatteria")).children())
        alreadyDownloaded.append(row.name());
    const QList<core::CONCORSI> years
        = readMainDatabase<QList<core::CONCORSI>>([&](core::Connection &main) {
              return yearsToDownload(main, Last_Ente, name, alreadyDownloaded);
          });
    for (const core::CONCORSI &anno : years)
        addRow(QStringLiteral("GridAnno"), anno.id, anno.anno,
               [this](const Widget &r) { menu.start(initRiepilogo(r.name())); });
    co_await engine::endOfFrame();
    relayoutRows(QStringLiteral("GridAnno"), QStringLiteral("ScrollAnno"));

    // With no year to offer, the message is shown over the empty window, and 0.6 seconds later the
    // user is taken back to the competitions.
    if (years.isEmpty()) {
        menu.messageBox().Message1button(texts::warningTitle, texts::allYearsDownloaded, false);
        co_await engine::waitSeconds(0.6);
        BackMessageBat_Anno();
    }
}

// Fills the summary for either path. For a personal battery the id goes unused and both Temp ids
// stay empty; for a competition year the id and title are kept for ScaricaConcorso.
engine::Step NewBattery::initRiepilogo(QString id)
{
    Temp_Id_Concorso.clear();
    Temp_Id_Materia.clear();
    ApreMessageBat_Riepilogo();
    const Widget text = widget(QStringLiteral("Testo_Riepilogo"));
    if (inSelMateria) {
        closeDialog(window::subjects);
        text.setTextAlignment(Qt::AlignLeft);
        QString listing = texts::selectedSubjects;
        int number = 0;
        // The number grows only for selected subjects: with the first and third of three selected,
        // the list reads 1) and 2), without a gap.
        for (const auto &materia : menu.g().MMaterie)
            if (materia->sel)
                listing += QStringLiteral("\n%1) %2").arg(++number).arg(materia->name);
        text.setText(listing);
    } else {
        text.setTextAlignment(Qt::AlignHCenter);
        Temp_Id_Concorso = id;
        closeDialog(window::year);
        const std::optional<QString> titolo = readMainDatabase<std::optional<QString>>(
            [&id](core::Connection &main) { return competitionTitle(main, id); });
        if (titolo) {
            text.setText(*titolo);
            Last_Des_Concorso = *titolo;
        }
    }
    widget(QStringLiteral("ScrollRiepilogo")).resetScroll();
    co_await engine::endOfFrame();
}

void NewBattery::ScaricaConcorso()
{
    // One pass at a time: the pass keeps its ids, flags and battery in members, which a second run
    // would overwrite while the first is still waiting.
    if (inDownload())
        return;
    if (!core::isInternetAvailable(menu.engine().network(), config)) {
        menu.messageBox().show(texts::noConnection, Layout::OneButton);
        return;
    }
    DownloadRequest request;
    if (inSelMateria) {
        request.personal = true;
        request.name = personal->name();
        request.materie = menu.g().MMaterie;
    } else {
        request.idConcorso = Temp_Id_Concorso;
        request.descrizione = Last_Des_Concorso;
    }
    // Lowered before the pass starts, raised by showCurrentBattery and read by unitsDone to choose
    // the caption.
    registered = false;
    menu.start(pass->run(std::move(request)));
}

void NewBattery::PremiPulsanteAvanti()
{
    // Both flags are cleared for the next battery: with Downloaded left up, Back on the next
    // summary would act as the forward button, and with inSelMateria left up, a competition year
    // would be taken for a personal battery.
    Downloaded = false;
    inSelMateria = false;
    closeSummary();
    menu.hook(QStringLiteral("BatterieEsci"));
    widget(QStringLiteral("PulsanteAvanti")).setActive(false);
    widget(QStringLiteral("ScaricaBatteria")).setActive(true);
    menu.hook(QStringLiteral("InitDMateria"));
}

void NewBattery::show(const QString &name, bool visible)
{
    const Widget shown = widget(name);
    if (name == QLatin1String("Clessidra")) {
        // While the request waits the hourglass shades the screen behind the summary, not the
        // summary itself: its download label and its guide button stay in sight and in reach.
        if (!hourglassDepth)
            hourglassDepth = shown.depth();
        // The hourglass's own depth is saved once, before the first change. With the summary at
        // depth 40 it is shown at 39 and gets its own depth back when hidden; saving on each call
        // would keep the 39 instead.
        shown.setDepth(visible ? widget(window::summary).depth() - 1 : *hourglassDepth);
    }
    shown.setActive(visible);
}

void NewBattery::setProgress(double value)
{
    widget(QStringLiteral("DownloadProgressBar")).setValue(value);
}

void NewBattery::setProgressLabel(const QString &text)
{
    // The label is found by its position among the bar's children, so reordering them in the scene
    // breaks this.
    widget(QStringLiteral("DownloadProgressBar")).child(1).setText(text);
}

void NewBattery::message(const QString &text)
{
    menu.messageBox().show(text, Layout::OneButton);
}

void NewBattery::warn(const QString &text, const QString &type)
{
    menu.messageBox().Message1button(texts::warningTitle, text, false, type);
}

void NewBattery::keepScreenOn(bool on)
{
    menu.engine().device().setKeepAwake(on);
}

// The argument goes unused: registerBattery saves the battery to the preferences before this call,
// and the menu reads it again from there.
void NewBattery::showCurrentBattery(const CurrentBattery &)
{
    registered = true;
    menu.readCurrentBattery();
}

void NewBattery::rebuildList()
{
    menu.hook(QStringLiteral("initBatterie"));
}

void NewBattery::playPassed()
{
    menu.suona(menu.g().SuonoQuizSuperato);
}

// Called when the pass has gone through its units, even if requests failed. One registered battery
// is enough for the success caption: of three subjects, one imported and two with failed requests
// still give nextAfterDownload.
void NewBattery::unitsDone()
{
    // From here on, Back on the summary goes through PremiPulsanteAvanti, which lowers the flag
    // again.
    Downloaded = true;
    // The flow goes on the same way after a failed request; the caption says how it went.
    widget(QStringLiteral("PulsanteAvanti"))
        .setText(registered ? texts::nextAfterDownload : texts::nextAfterFailure);
    menu.hook(QStringLiteral("ResetSelezioneMateria"));
    widget(QStringLiteral("TxtNome")).setInputText(QStringLiteral("mia batteria quiz"), false);
}

} // namespace banks
