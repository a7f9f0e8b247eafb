/*
 * Runs the quiz scene as a go-between: button actions and the back key go to the run, the picture
 * loader or the end of the quiz, and the run answers through the QuizScreen overrides. The
 * lifecycle is ordered: the constructor claims the single live slot and registers the actions,
 * created() binds the widgets, and started() builds the run and then the countdown. The countdown
 * calls back into the run through TimeZero(). A controller that finds the slot taken stays inert.
 */
#include "quiz/Global.h"

#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneRegistry.h"
#include "presentation/MySoundPlayer.h"
#include "quiz/QuizLog.h"
#include "quiz/StyleAppQuiz.h"

namespace quiz {

namespace {
Global *&liveOne()
{
    static Global *one = nullptr;
    return one;
}

// Above this width ÷ height the screen is a wide one (4:3 tablets and the like).
constexpr double aspettoLargo = 0.58;
// How far the button bar moves up on a wide screen, in world units.
constexpr double rialzoPulsanti = 0.04166667;
} // namespace

// Members are built in the order the header declares them, so endOfRun and endScreen exist before
// fineQuiz takes them. The picture's callback names fineQuiz before it is built, so it must not be
// called during construction.
Global::Global(engine::Engine &engine)
    : Controller(engine)
    , state(&core::globalState(engine))
    , area(*this)
    , picture(*this, engine.network(), core::Config::current(),
              [this](const QString &text) { fineQuiz.Message1button(text, true); })
    , endOfRun(*this)
    , endScreen(*this)
    , fineQuiz(*this, endOfRun, endScreen,
               { engine.network(), engine.browser(), engine.device(), engine.random(),
                 engine.localisation(), core::Config::current() })
{
    // Returning before live is set registers no actions and turns created(), started() and
    // update() into no-ops, so the first controller keeps the screen.
    if (liveOne()) {
        qCWarning(lcQuiz).noquote() << "A second quiz screen controller was discarded";
        return;
    }
    liveOne() = this;
    live = true;

    // Actions that reach the run dereference quiz, which is null until Start() creates it, so none
    // of them may fire before started().
    for (int row = 1; row <= 5; ++row)
        action(QStringLiteral("ButtonRisposta%1").arg(row), [this, row] { ButtonRisposta(row); });
    action(QStringLiteral("CaricaRecordSuccessivo"), [this] { quiz->CaricaRecordSuccessivo(); });
    action(QStringLiteral("CaricaRecordPrecedente"), [this] { quiz->CaricaRecordPrecedente(); });
    action(QStringLiteral("SalvaPreferito"),
           [this] { quiz->SalvaPreferito(area.ChkPreferito.toggleValue()); });
    action(QStringLiteral("CaricaImmagine"), [this] { picture.CaricaImmagine(); });
    action(QStringLiteral("ControllaErroriCommessi"), [this] { ControllaErroriCommessi(); });
    action(QStringLiteral("VisualizzaTutteLeRisposte"), [this] { VisualizzaTutteLeRisposte(); });
    action(QStringLiteral("AvviaNuovaScheda"), [this] { fineQuiz.esciDopoFeedback(false); });
    action(QStringLiteral("Back"), [this] { fineQuiz.Back(); });
    for (const auto &[name, run] : fineQuiz.actions())
        action(name, run);
}

Global::~Global()
{
    // The pieces' steps end with this component, before the pieces themselves.
    stopAllSteps();
    timer.reset();
    // A discarded second controller must not clear the pointer to the one still running.
    if (live)
        liveOne() = nullptr;
}

Global *Global::instance()
{
    return liveOne();
}

void Global::created()
{
    if (!live)
        return;
    // The area is bound first because pictureRow() returns the row found there.
    area.bind();
    picture.bind(area.pictureRow());
}

void Global::started()
{
    if (!live)
        return;
    StyleAppQuiz(*this, g());
    Start();
}

void Global::Start()
{
    core::GlobalGen &gg = g();
    lastId = core::Preferenze::getString(core::Pref::Last_Id_Concorso);
    // QuizScreen is a private base, so the conversion has to happen here inside the class;
    // make_unique has no access to it.
    QuizScreen &screen = *this;
    quiz = std::make_unique<QuizRun>(HandOver::from(gg, lastId, core::Config::current().ParolaQ),
                                     screen, engine().random(), Timer);

    find(QStringLiteral("LblRisposteFatte")).setActive(!gg.ModalitaLettura);
    find(QStringLiteral("ButtonNext")).setActive(!gg.ModalitaLettura);
    // LblId hidden, LblConcorso for a personal battery, the note and the share of the questions
    // by the kind of run, the message box and the two windows hidden.
    endScreen.prepara(gg.InSimulaEsame, core::BatteriaPersonalizzata(lastId));

    Timer.Minutes = float(examMinutes(gg.TempoQuiz));
    Timer.Enable = true;
    Timer.Pause = false;

    const engine::Widget LblTimer = find(QStringLiteral("LblTimer"));
    LblTimer.setActive(gg.InSimulaEsame);
    LblTimer.setText(setupText(Timer.Minutes));

    quiz->start();

    find(QStringLiteral("MessageCopre")).setPosition({ 0, 0 });
    const engine::Widget Clessidra = find(QStringLiteral("Clessidra"));
    Clessidra.setPosition({ 0, 0 });
    Clessidra.setActive(false);

    tallScreenFit();

    // Written quiz::Timer because the member Timer hides the class name here. The label is
    // captured by value, as the local ends with Start(); the second callback needs the run, so the
    // timer must go before quiz does.
    timer = std::make_unique<quiz::Timer>(
        scheduler(), Timer, [LblTimer](const QString &text) { LblTimer.setText(text); },
        [this] { quiz->TimeZero(); });
    timer->begin();
}

void Global::tallScreenFit()
{
    // A 3:4 portrait screen gives 0.75 and is adjusted; a 9:16 one gives 0.5625 and returns here.
    if (engine().camera().aspect() <= aspettoLargo)
        return;
    qCInfo(lcQuiz).noquote() << "4:3 iphone";
    // The button bar moves up; the question area stops short of it.
    const engine::Widget Pulsanti = find(QStringLiteral("Pulsanti"));
    Pulsanti.setPosition(Pulsanti.position() + QPointF(0, rialzoPulsanti));
    const engine::Widget panel = area.GridDomanda.parent().parent();
    const QSizeF size = panel.size();
    // The clip takes half of lift from each end: with a lift of 40, a panel 600 high shows 20 to
    // 580.
    const double lift = rialzoPulsanti * engine::Widget::pixelsPerUnit;
    panel.setClipRegion(QRectF(0, lift / 2, size.width(), size.height() - lift));
}

void Global::update()
{
    if (!live || !quiz)
        return;
    // Once per press, not once per frame while the key is down.
    if (engine().backKey().wentDown(scheduler().frameCount()))
        fineQuiz.Back();
}

void Global::ButtonRisposta(int row)
{
    if (row == 5)
        suona(g().SuonoFatto); // row 5 sounds before the answer is checked
    quiz->ButtonRisposta(row);
}

void Global::ControllaErroriCommessi()
{
    // With no errors to review, no feedback is requested and the result window is left alone.
    if (!quiz->hasErrorsToReview())
        return;
    fineQuiz.RichiestaFeedback();
    quiz->startReview();
    fineQuiz.chiudiEsito();
}

void Global::VisualizzaTutteLeRisposte()
{
    fineQuiz.RichiestaFeedback();
    quiz->reviewAllAnswers();
    fineQuiz.chiudiEsito();
}

void Global::suona(const engine::SoundClip &clip) const
{
    // Without a player the sound is simply skipped.
    if (auto *player = presentation::MySoundPlayer::Instance())
        player->Play(clip);
}

void Global::showQuestion(const ShownQuestion &question)
{
    // The order matters: CaricaImmagine() reads the reference from the label that show() has just
    // filled. Reversed, it would load the previous question's picture.
    area.show(question);
    picture.CaricaImmagine();
}

void Global::showPosition(const QString &text)
{
    find(QStringLiteral("LblRisposte")).setText(text);
}

void Global::showVerdict(const Verdict &verdict)
{
    area.showVerdict(verdict);
}

void Global::showAnswersGiven(int count)
{
    find(QStringLiteral("LblRisposteFatte")).setText(QString::number(count));
}

void Global::showAnswersGivenLabel(bool shown)
{
    find(QStringLiteral("LblRisposteFatte")).setActive(shown);
}

void Global::errorMessage(const QString &text)
{
    fineQuiz.Message1button(text, true);
}

void Global::play(Sound sound)
{
    switch (sound) {
    case Sound::SuonoOK:
        suona(g().SuonoOK);
        break;
    case Sound::SuonoFatto:
        suona(g().SuonoFatto);
        break;
    case Sound::SuonoPreferito:
        suona(g().SuonoPreferito);
        break;
    }
}

void Global::offerResults()
{
    start(fineQuiz.MostraRisultatiQuiz());
}

void registerScene(engine::SceneRegistry &registry)
{
    registry.add(scenaQuiz, QUrl(QStringLiteral("qrc:/quiz/Quiz.qml")),
                 { engine::controller<Global>() });
}

} // namespace quiz
