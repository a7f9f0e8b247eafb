#include "quizmenu/MenuQuiz.h"

#include "core/Basedati.h"
#include "core/BatteryFile.h"
#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "core/Logging.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneRegistry.h"
#include "presentation/MySoundPlayer.h"
#include "presentation/QmlTypes.h"
#include "quizmenu/BackKeyRule.h"
#include "quizmenu/HelpTexts.h"
#include "quizmenu/StyleAppMenuQuiz.h"
#include "quizmenu/Subjects.h"

namespace quizmenu {

using core::Preferenze;
namespace Pref = core::Pref;

namespace {
const QString missingBatteryText = QStringLiteral(
    "La batteria selezionata non è più sul dispositivo.\n\nScaricala di nuovo dal menu Batterie.");
} // namespace

MenuQuiz::MenuQuiz(engine::Engine &engine)
    : Controller(engine)
    , state(&core::globalState(engine))
    , windowSet(*this)
    , box(*this)
    , preQuizWindow(*this)
    , topicWindow(*this)
    , statWindow(*this)
{
    action(QStringLiteral("MessaggioOk"), [this] { box.MessaggioOk(); });
    action(QStringLiteral("MessaggioAnnulla"), [this] { box.MessaggioAnnulla(); });
    action(QStringLiteral("Back"), [this] { Back(); });
    for (const HelpText &help : helpTexts) {
        action(QString::fromLatin1(help.action), [this, &help] {
            box.TipoMsgBox.clear(); // a help text asks nothing: OK only closes it
            box.Message1button(QString::fromUtf8(help.text), false);
        });
    }
    box.onOk(batteriaMancante, [this] { Back(); });
}

MenuQuiz::~MenuQuiz()
{
    // The pieces' steps end before the pieces do.
    stopAllSteps();
}

void MenuQuiz::created()
{
    engine().localisation().loadResource(QStringLiteral("Italian"),
                                         QStringLiteral("quizmenu/Termini"));
    box.bind();
    topicWindow.bind();
    statWindow.bind();
    topicWindow.CheckGruppo();
    channel = engine().audio().createChannel();
    audioSource = channel.get();
    preQuizWindow.created();
}

void MenuQuiz::readSubjects()
{
    // GlobalGen.Materie follows the list from the start, before any launcher can hand it over.
    materie.clear();
    core::Basedati main(core::NomeDB(QString()));
    if (main.con) {
        try {
            materie = subjectsOf(*main.con, lastId);
        } catch (const core::DbError &error) {
            qCWarning(lcDb).noquote() << error.message();
        }
    }
    state->Materie.clear();
    for (const core::MATERIE_CONCORSI &subject : materie)
        state->Materie.append(subject.id_materia);
}

void MenuQuiz::started()
{
    state->ModalitaLettura = false;
    lastId = Preferenze::getString(Pref::Last_Id_Concorso);
    find(QStringLiteral("LabelBatteria")).setText(Preferenze::getString(Pref::Last_Des_Concorso));
    StyleAppMenuQuiz(*this, *state);

    readSubjects();
    start(topicWindow.initMateria());
    box.icon.setActive(false);
    for (const char *name : { "WindowPerArgomento", "WindowPreQuiz", "WindowStat", "Clessidra" }) {
        if (const engine::Widget w = find(QString::fromLatin1(name))) {
            w.setPosition({ 0, 0 });
            w.setActive(false);
        }
    }
    box.box.setActive(false);

    openCurrentBattery();
    if (state->ApreStatistica) {
        find(QStringLiteral("MainPanel")).setActive(false);
        statWindow.Stat();
    }
}

std::optional<core::Connection> MenuQuiz::openCurrentBattery()
{
    core::BatteryOpening opening = core::openBattery(lastId);
    if (opening.missing()) {
        core::forgetMissingBattery(lastId);
        box.TipoMsgBox = batteriaMancante;
        box.Message1button(missingBatteryText, true);
    }
    return std::move(opening.con);
}

void MenuQuiz::update()
{
    // Once per press: a held key must not close one window after another and leave the screen.
    if (!engine().backKey().wentDown(scheduler().frameCount()))
        return;
    invoke(backKeyAction(find(QStringLiteral("WindowStat")).isActive(),
                         find(QStringLiteral("WindowPerArgomento")).isActive()));
}

void MenuQuiz::Back()
{
    engine().scenes().load(QStringLiteral("Main"));
    play(state->SuonoChiudeScena);
}

void MenuQuiz::play(const engine::SoundClip &clip) const
{
    if (auto *player = presentation::MySoundPlayer::Instance())
        player->Play(clip);
}

void registerScene(engine::SceneRegistry &registry)
{
    presentation::registerQmlTypes(); // the scene fits the camera to the device
    registry.add(scenaMenuQuiz, QUrl(QStringLiteral("qrc:/quizmenu/MenuQuiz.qml")),
                 { engine::controller<MenuQuiz>() });
}

} // namespace quizmenu
