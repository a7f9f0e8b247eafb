/*
 * Runs the main screen: the constructor builds the parts, created() binds widgets and audio,
 * started() sets the opening state and update() runs each frame. In these three phases the menu
 * does its own work first and then passes the call to the parts, in the order of their factories.
 * Menu and parts meet through actions called by name, so a start step whose hook nobody registered
 * is skipped. Exam and sound settings go from the preferences into the shared global state.
 */
#include "mainmenu/MenuMain.h"

#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "core/Preferences.h"
#include "engine/scene/Engine.h"
#include "mainmenu/SettingsValidation.h"
#include "presentation/MySoundPlayer.h"

#include <QCoreApplication>

namespace mainmenu {

using core::Preferenze;
namespace Pref = core::Pref;

namespace {
// The windows the start steps hide, in their order.
const QStringList hiddenAtStart {
    QStringLiteral("MessageMessaggio"),       QStringLiteral("MessageBatterie"),
    QStringLiteral("MessageBat_Selez"),       QStringLiteral("MessageBat_Ente"),
    QStringLiteral("MessageBat_Concorso"),    QStringLiteral("MessageBat_Materia"),
    QStringLiteral("MessageBat_Anno"),        QStringLiteral("MessageBat_Riepilogo"),
    QStringLiteral("MessageBat_Descrizione"), QStringLiteral("MessageBat_Nome"),
    QStringLiteral("MessageSetup"),           QStringLiteral("MessageBox"),
};
} // namespace

// Each factory gets this menu while it is still being constructed. A part's constructor may
// register actions and keep the reference, but the message box has no widgets until created()
// binds them.
MenuMain::MenuMain(engine::Engine &engine, std::vector<PartFactory> factories)
    : Controller(engine)
    , state(&core::globalState(engine))
    , box(*this)
    , menuWindows(*this)
{
    registerAction(QStringLiteral("MessaggioOk"), [this] { box.MessaggioOk(); });
    registerAction(QStringLiteral("MessaggioAnnulla"), [this] { box.MessaggioAnnulla(); });
    for (const PartFactory &make : factories)
        parts.push_back(make(*this));
}

// A step such as the dashboard's slide uses its part after every wait, so it must not resume once
// that part is gone.
MenuMain::~MenuMain()
{
    // The parts' steps end with this component; the parts go before the shared pieces.
    stopAllSteps();
    parts.clear();
}

void MenuMain::created()
{
    // Bound before the parts' created() calls, so that they can already use the box.
    box.bind();
    // Sound is on when nothing is stored yet, because the default is 1; a stored value other than
    // 1 turns it off.
    state->SuonoON = Preferenze::plain().getInt(Pref::SuonoON.name(), 1) == 1;
    find(QStringLiteral("OggettoSuonoOn")).setToggleValue(state->SuonoON, false);
    for (auto &channel : channels)
        channel = engine().audio().createChannel();
    // These are plain pointers; the channels array keeps the ownership.
    audioSource = channels[0].get();
    audioSource2 = channels[1].get();
    for (auto &part : parts)
        part->created();
}

void MenuMain::readExamSettings()
{
    state->NrDomandeQuiz = Preferenze::getInt(Pref::DomandeQuiz);
    state->PuntiQuiz = Preferenze::getFloat(Pref::PuntiQuiz);
    state->TempoQuiz = Preferenze::getInt(Pref::TempoQuiz);
}

void MenuMain::readBattery()
{
    // An empty id means that no battery is chosen, and the Quiz action then shows a prompt instead
    // of loading the quiz.
    lastId = Preferenze::getString(Pref::Last_Id_Concorso);
    lastDes = Preferenze::getString(Pref::Last_Des_Concorso);
    find(QStringLiteral("LabelBatteriaSelezionata")).setText(lastDes);
}

void MenuMain::readCurrentBattery()
{
    readBattery();
    // The dashboard follows the current battery.
    hook(QStringLiteral("initLancetta"));
}

void MenuMain::started()
{
    state->DomRandom = true;
    hook(QStringLiteral("InitGridInfinito"));
    readExamSettings();

    for (const char *hidden :
         { "DownloadProgressBar", "PulsanteAvanti", "PulsanteConsigli", "Download", "TxtFinder" })
        find(QString::fromLatin1(hidden)).setActive(false);
    find(QStringLiteral("ButtonFinder")).setActive(true);
    find(QStringLiteral("TxtNome")).setInputText(QStringLiteral("mia batteria quiz"), false);

    hook(QStringLiteral("InitLingue"));
    hook(QStringLiteral("initBatterie"));
    hook(QStringLiteral("initEnte"));
    // The dashboard is not refreshed here, because initLancetta is called further down, once the
    // needles have their picture.
    readBattery();

    // Read again after the hooks, so the fields below show what is stored at this point.
    readExamSettings();
    find(QStringLiteral("OggettoPuntiQuiz")).setInputText(writeDecimal(state->PuntiQuiz), false);
    find(QStringLiteral("OggettoDomandeQuiz"))
        .setInputText(QString::number(state->NrDomandeQuiz), false);
    find(QStringLiteral("OggettoTempoQuiz")).setInputText(QString::number(state->TempoQuiz), false);
    find(QStringLiteral("OggettoSkin")).setEnabled(true);

    for (const char *needle : { "LancettaTac", "LancettaTac2" })
        find(QString::fromLatin1(needle)).setPicture(QStringLiteral("Img/Cruscotto/fe-lancetta_t"));
    for (const char *gauge : { "textLeftTacAv", "textRightTacAv", "textRight2TacAv" })
        find(QString::fromLatin1(gauge)).parent().setActive(true);

    find(QStringLiteral("PanelloScorrevole")).setPosition({ 0, 0 });
    find(QStringLiteral("WindowPanel")).setPosition({ 0, 0 });
    for (const QString &name : hiddenAtStart) {
        // A window that the scene does not contain is skipped.
        const engine::Widget w = find(name);
        if (!w)
            continue;
        // The underscore matters: MessageBat_Ente is moved to the origin, while MessageBatterie
        // keeps its position and is only hidden.
        if (name.startsWith(QLatin1String("MessageBat_")))
            w.setPosition({ 0, 0 });
        w.setActive(false);
    }
    find(QStringLiteral("Clessidra")).setActive(false);
    box.chkNonMostreP.setActive(false);

    hook(QStringLiteral("initLancetta"));
    suona(state->SuonoTachimetro);

    if (state->DatabaseNonCopiato) {
        // The type liberareS is registered as a quitting type, so OK here ends the application
        // instead of closing the box.
        box.Message1button(
            QStringLiteral("Attenzione"),
            QStringLiteral("Database non trovato! E' necessario liberare spazio sul dispositivo"),
            false, QStringLiteral("liberareS"));
    }
    for (auto &part : parts)
        part->started();
}

void MenuMain::update()
{
    menuWindows.update();
    for (auto &part : parts)
        part->update();
}

void MenuMain::suona(const engine::SoundClip &clip) const
{
    // Without a player instance the clip is dropped and the caller goes on.
    if (auto *player = presentation::MySoundPlayer::Instance())
        player->Play(clip);
}

void MenuMain::quitApp() const
{
    // An installed handler replaces the real quit altogether, so the process goes on unless the
    // handler ends it.
    if (quitHandler)
        quitHandler();
    else
        QCoreApplication::quit();
}

} // namespace mainmenu
