// The windows of the end of the quiz on screen: the result window (exam and practice), the
// hand-in question, the time-out message, the error report and every help text, at three phone
// sizes, driven through the window; every text whole and every window inside the screen.
#include "CoreFixture.h"
#include "SceneTester.h"
#include "core/Names.h"
#include "engine/scene/Controller.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "presentation/QmlTypes.h"
#include "quiz/end/ErrorReport.h"
#include "quiz/end/QuizEnd.h"
#include "quiz/end/WidgetEndScreen.h"

#include <QFontMetricsF>

using namespace quiz::end;

namespace {

// The run the host scene's controller ends.
struct SceneRun : RunAccess {
    RunCounts run;
    bool timeOut = false;
    bool handedIn = false;
    bool dontAsk = false;
    bool countdown = true;

    RunCounts counts() const override { return run; }
    QString batteryId() const override { return QStringLiteral("1011"); }
    QuestionOnScreen question() const override
    {
        // The catalogue's longest competition title and subject name.
        return { 10610102, QStringLiteral("1061"), QStringLiteral("SIC") };
    }
    bool TempoScaduto() const override { return timeOut; }
    bool MostaUnaVolta() const override { return false; }
    bool consegnareComunque() const override { return handedIn; }
    void setConsegnareComunque() override { handedIn = true; }
    bool NonChiederePiu() const override { return dontAsk; }
    void setNonChiederePiu() override { dontAsk = true; }
    bool countdownEnabled() const override { return countdown; }
    void setCountdownEnabled(bool enabled) override { countdown = enabled; }
    // Ignored, because nothing counts down here and tempoImpiegato returns a fixed text.
    void setCountdownPaused(bool) override { }
    QString tempoImpiegato() const override { return QStringLiteral("12:05"); }
};

// Shared at file level because the scene registry builds the controller from the engine alone,
// which leaves a test no constructor argument for its run. load() fills the counts before the
// scene is built, and SetUp resets the whole object.
SceneRun sceneRun;

// Hosts the real QuizEnd and the real widget screen in a loaded scene, serving as the component
// that QuizEnd runs on. `screen` is declared before `end` because members are built in that order
// and QuizEnd receives the screen; swapping them would hand it an object not yet constructed.
class EndSceneController : public engine::Controller {
public:
    explicit EndSceneController(engine::Engine &engine)
        : Controller(engine)
        , screen(*this)
        , end(*this, sceneRun, screen,
              { engine.network(), engine.browser(), engine.device(), engine.random(),
                engine.localisation(), core::Config::current() })
    {
        // QuizEnd's actions are registered under their names on this controller, which is how a
        // tap in the scene can reach them.
        for (const auto &[name, run] : end.actions())
            action(name, run);
        current = this;
    }
    // Cleared with the scene, so a null pointer means that no controller is there and end() must
    // not be called.
    ~EndSceneController() override { current = nullptr; }
    // Reads the exam flag as the scene starts, so the run has to be filled in before loading;
    // changing InSimulaEsame later would not prepare the layout again.
    void started() override { screen.prepara(sceneRun.run.InSimulaEsame, false); }

    static inline EndSceneController *current = nullptr;
    WidgetEndScreen screen;
    QuizEnd end;
};

// Each test runs once per screen size, which GetParam() returns, with a new SceneTester each time.
class EndScene : public CoreFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        ASSERT_TRUE(
            core::Basedati(QStringLiteral("basedati.db"), core::NomeDB(QStringLiteral("1011")))
                .con);
        // The run outlives a single test, so flags such as timeOut or handedIn set by one test
        // would otherwise reach the next.
        sceneRun = SceneRun();
        presentation::registerQmlTypes();
        tester = std::make_unique<SceneTester>(GetParam());
        tester->registry().add(QStringLiteral("FineQuiz"),
                               QUrl(QStringLiteral("qrc:/quizend/EndScene.qml")),
                               { engine::controller<EndSceneController>() });
        // Gives the menu's name a scene to load without the real menu. It reuses the same QML but
        // has no controller, so EndSceneController::current is not set by it.
        tester->registry().add(QStringLiteral("MenuQuiz"),
                               QUrl(QStringLiteral("qrc:/quizend/EndScene.qml")));
    }
    void TearDown() override
    {
        // Any QML warning fails the test that caused it. The list belongs to the tester, so it is
        // read before the tester is reset.
        EXPECT_TRUE(tester->qmlWarnings().isEmpty())
            << tester->qmlWarnings().join('\n').toStdString();
        // The scene goes, with its controller and QuizEnd, before the base fixture takes down what
        // it set up.
        tester.reset();
        CoreFixture::TearDown();
    }

    // Fills the counts, then loads the scene, in that order because started() reads the exam flag.
    // Only the counts are replaced; flags such as timeOut keep their value.
    void load(bool exam, int n, int answered, int right)
    {
        sceneRun.run = {};
        sceneRun.run.InSimulaEsame = exam;
        sceneRun.run.NrDomandeQuiz = n;
        sceneRun.run.contaRisposte = answered;
        sceneRun.run.contaRisposteEsatte = right;
        // Integer divisions keep both figures within the number of right answers: 45 right gives
        // 15 and 9, while 2 right gives 0 and 0.
        sceneRun.run.contaRisposteCon = right / 3;
        sceneRun.run.contaRisposteCon2 = right / 5;
        sceneRun.run.PuntiQuiz = 0.25f;
        sceneRun.run.esattiPerMat = { right };
        sceneRun.run.fattiPerMat = { answered };
        ASSERT_TRUE(tester->load(QStringLiteral("FineQuiz"))) << tester->loadError().toStdString();
        ASSERT_TRUE(EndSceneController::current);
    }
    // Valid only after load() has built the scene, since it dereferences the current controller.
    QuizEnd &end() { return EndSceneController::current->end; }
    QString sizeName() const
    {
        return QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height());
    }
    // Checks the layout as well as taking the picture. It also moves the clock by half a second,
    // and tests count on that: after a tap on OK it is this wait that lets the box close before
    // the next expectation.
    void shot(const QString &what)
    {
        tester->advance(0.5); // past every opening animation
        expectWhole(what);
        // The size is part of the file name, so the pictures of one state at different sizes do
        // not overwrite each other.
        tester->screenshot(QStringLiteral("quizend-%1-%2.png").arg(what, sizeName()));
    }

    // Every shown text fits its label and every shown window lies inside the screen.
    void expectWhole(const QString &what)
    {
        const QRectF screen(QPointF(0, 0), tester->engine().stage()->size());
        for (const char *name : { "MessageBox", "MessageEsito", "MessageError" }) {
            const engine::Widget window = tester->find(QString::fromLatin1(name));
            if (!window.isActiveInHierarchy())
                continue;
            const QQuickItem *item = window.item();
            // Maps the window's own rectangle to stage coordinates, so the positions and scales of
            // its parents are taken into account.
            const QRectF rect = item->mapRectToItem(tester->engine().stage(),
                                                    QRectF(0, 0, item->width(), item->height()));
            // Half a pixel of tolerance absorbs rounding: on a screen 405 wide, edges from -0.5 to
            // 405.5 pass.
            EXPECT_TRUE(screen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect))
                << what.toStdString() << ": " << name << " lies outside the screen";
        }
        // A std::function rather than a plain lambda, because the body calls itself by name to
        // visit the children.
        std::function<void(const engine::Widget &)> walk = [&](const engine::Widget &w) {
            // An inactive widget ends the walk for its whole subtree, so texts in hidden windows
            // are not measured; each window has to be checked while it is open.
            if (!w.isActiveInHierarchy())
                return;
            if (auto *label = w.as<engine::ui::Label>(); label && !label->plainText().isEmpty()) {
                // A label directly inside a scroll view is judged by the height of the view, not
                // by its own.
                const bool scrolls = qobject_cast<engine::ui::ScrollView *>(w.parent().item());
                QFont font(QStringLiteral("DejaVu Sans"));
                // Pixel sizes are whole numbers, so a font size of 17.6 is measured as 18. The
                // widths hold for labels drawn in the font named above.
                font.setPixelSize(qRound(label->fontSize()));
                font.setBold(label->bold());
                const QFontMetricsF metrics(font);
                if (!scrolls) {
                    EXPECT_LE(label->contentHeight(), label->height() + 0.5)
                        << what.toStdString() << ": " << w.name().toStdString() << " \""
                        << label->plainText().toStdString() << "\" is cut";
                } else {
                    // Text that has to be scrolled counts as a failure, even though the user could
                    // still reach all of it.
                    EXPECT_LE(label->contentHeight(), w.parent().size().height() + 0.5)
                        << what.toStdString() << ": the box's text needs scrolling";
                }
                // Only labels that do not wrap need a width check. When a wrapping label is too
                // narrow its text takes more lines, which the height check above catches.
                if (!label->wrap()) {
                    EXPECT_LE(metrics.horizontalAdvance(label->plainText()), label->width() + 0.5)
                        << what.toStdString() << ": " << w.name().toStdString() << " \""
                        << label->plainText().toStdString() << "\" is too wide";
                }
            }
            for (const engine::Widget &child : w.children())
                walk(child);
        };
        walk(tester->root());
    }

    std::unique_ptr<SceneTester> tester;
};

// Follows an unfinished exam from the hand-in question to the result window and a help text on top
// of it.
TEST_P(EndScene, AnExamHandedInThroughTheWindow)
{
    // These counts give the figures expected below: 80 - 60 leaves 20 answers missing, 45 right at
    // 0.25 each make 11,25 points, and 60 of 80 is 75 per cent.
    load(true, 80, 60, 45);
    ASSERT_TRUE(tester->find("GruppoDomande_P").isActive());

    end().VaiRisultatoQuizEx();
    shot(QStringLiteral("consegna"));
    EXPECT_EQ(tester->find("MessageBoxText").text(),
              QStringLiteral("La simulazione esame non è ancora terminata, mancano 20 risposte\n\n"
                             "consegnane comunque?"));
    ASSERT_TRUE(tester->find("ButtonAnnulla").isActiveInHierarchy());
    // With two buttons OK stands to the left of cancel; with one, as in the help text at the end
    // of this test, it sits at the box's own x.
    EXPECT_LT(tester->find("ButtonOk").position().x(),
              tester->find("ButtonAnnulla").position().x());

    ASSERT_TRUE(tester->click("ButtonOk"));
    shot(QStringLiteral("esito-esame"));
    // The box has had the half second inside shot() to close, so it must be inactive by now and
    // not merely on its way out.
    EXPECT_FALSE(tester->find("MessageBox").isActive());
    EXPECT_TRUE(tester->find("MessageEsito").isActiveInHierarchy());
    EXPECT_EQ(tester->find("StatistichePunteggio").text(), QStringLiteral("11,25"));
    EXPECT_EQ(tester->find("StatisticheDomande_P").text(), QStringLiteral("75"));
    EXPECT_EQ(tester->find("StatisticheLblTimer").text(), QStringLiteral("12:05"));
    EXPECT_FALSE(tester->find("testoPuoiContinuare").isActiveInHierarchy());
    EXPECT_FALSE(tester->find("PromossoBocciatoMess").text().isEmpty());

    // the help behind the score, over the window
    ASSERT_TRUE(tester->click("GruppoPunteggio"));
    shot(QStringLiteral("aiuto-punti"));
    // The value per answer comes from PuntiQuiz and is written with a decimal comma, so 0.25f has
    // to appear as 0,25.
    EXPECT_TRUE(
        tester->find("MessageBoxText").text().contains(QStringLiteral("moltiplicando 0,25 per")));
    EXPECT_FALSE(tester->find("ButtonAnnulla").isActiveInHierarchy());
    EXPECT_NEAR(tester->find("ButtonOk").position().x(), tester->find("MessageBox").position().x(),
                0.001);
}

TEST_P(EndScene, PracticeShowsTheTimeInTheScoresPlace)
{
    // A practice run with 18 questions still open gets the plain offer to see the results, not the
    // count of missing answers that an exam shows.
    load(false, 30, 12, 9);
    end().VaiRisultatoQuizEx();
    shot(QStringLiteral("domanda-pratica"));
    EXPECT_EQ(tester->find("MessageBoxText").text(),
              QStringLiteral("Vuoi Vedere i risultati dei quiz?"));
    EXPECT_TRUE(tester->find("ImmagineMsgBox").isActiveInHierarchy());
    EXPECT_EQ(tester->find("ImmagineMsgBox").spriteName(), QStringLiteral("punti"));
    ASSERT_TRUE(tester->click("ButtonOk"));
    shot(QStringLiteral("esito-pratica"));
    // Practice shows no score and no share of questions done; the captions and the time fill that
    // place instead.
    EXPECT_FALSE(tester->find("StatistichePunteggio").isActiveInHierarchy());
    EXPECT_FALSE(tester->find("GruppoDomande_P").isActiveInHierarchy());
    EXPECT_EQ(tester->find("DidascaliaPunteggio").text(), QStringLiteral("quiz"));
    EXPECT_EQ(tester->find("DidascaliaPunteggio2").text(), QStringLiteral("svolti in"));
    // The label sits inside the time's group, so it is the parent's position that must match the
    // height of the hidden score group.
    EXPECT_NEAR(tester->find("StatisticheLblTimer").parent().position().y(),
                tester->find("GruppoPunteggio").position().y(), 0.001);
    EXPECT_TRUE(tester->find("testoPuoiContinuare").isActiveInHierarchy());
}

TEST_P(EndScene, TheTimeOutMessage)
{
    load(true, 80, 30, 20);
    // Can be set after loading, because QuizEnd asks TempoScaduto() when it is called and the
    // scene's preparation does not use the flag.
    sceneRun.timeOut = true;
    end().VaiRisultatoQuizEx();
    shot(QStringLiteral("tempo-scaduto"));
    EXPECT_EQ(tester->find("MessageBoxText").text(), QStringLiteral("Il tempo è scaduto"));
    EXPECT_FALSE(tester->find("ButtonAnnulla").isActiveInHierarchy());
    // The message stands alone at first: half a second after the call the result window is still
    // closed.
    EXPECT_FALSE(tester->find("MessageEsito").isActiveInHierarchy());
}

// Opens the report window, fills it in, tries the length limits at both ends and closes it again.
// No report is sent, as the only attempt is refused for its short description.
TEST_P(EndScene, TheErrorReportWindow)
{
    load(false, 30, 3, 2);
    end().ApreMessaggiError();
    tester->advance(0.6);
    shot(QStringLiteral("segnalazione-vuota")); // the field says how long a description may be
    ASSERT_TRUE(tester->click("OggettoOpt_Sba"));
    ASSERT_TRUE(tester->click("OggettoOpt_Altro"));
    ASSERT_TRUE(tester->type("OggettoMessaggio", QStringLiteral("La risposta giusta è la B")));
    shot(QStringLiteral("segnalazione"));
    EXPECT_TRUE(tester->find("LblConcorso").text().startsWith(QStringLiteral("Concorso: ")));
    // The caption "Concorso: " alone has 10 characters, so more than 20 proves that a title of at
    // least 11 characters was found and added.
    EXPECT_GT(tester->find("LblConcorso").text().size(), 20);
    EXPECT_FALSE(tester->find("LblId").isActiveInHierarchy());
    EXPECT_TRUE(tester->find("OggettoOpt_Sba").toggleValue());
    EXPECT_TRUE(tester->find("OggettoOpt_Altro").toggleValue()); // two kinds at once

    // the field takes the longest description that goes and no more, typed or pasted
    auto *field = tester->find("OggettoMessaggio").as<engine::ui::Input>();
    // The cast gives null if the widget is not an Input, and the lines below dereference it.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->maxLength(), descrizioneMassima);
    // Offers 100 characters too many in one go, then types one more. The text must end at exactly
    // descrizioneMassima, so neither way gets past the limit.
    field->set(QString(descrizioneMassima + 100, QLatin1Char('e')), true);
    ASSERT_TRUE(tester->type("OggettoMessaggio", QStringLiteral("x")));
    EXPECT_EQ(tester->find("OggettoMessaggio").text(),
              QString(descrizioneMassima, QLatin1Char('e')));

    // a short description is refused over the window
    tester->find("OggettoMessaggio").setInputText(QStringLiteral("corta"), true);
    ASSERT_TRUE(tester->click("InviaMessaggioErrore"));
    shot(QStringLiteral("segnalazione-breve"));
    EXPECT_EQ(tester->find("MessageBoxText").text(), QStringLiteral("Messaggio troppo breve"));

    // The refusal lies over the report window, so it is closed first and given time to go before
    // the window's own button is tapped.
    ASSERT_TRUE(tester->click("ButtonOk"));
    tester->advance(0.5);
    // The path picks the Chiudi button that belongs to MessageError.
    ASSERT_TRUE(tester->click("MessageError/Chiudi"));
    tester->advance(0.6);
    EXPECT_FALSE(tester->find("MessageError").isActive());
}

TEST_P(EndScene, EveryHelpTextOfTheResultWindow)
{
    // Every question is answered, and VaiRisultatoQuiz goes straight to the result window, so no
    // box has to be accepted before the first help is tapped.
    load(true, 80, 80, 66);
    end().VaiRisultatoQuiz();
    tester->advance(0.5);
    const char *helps[] = { "Help_Punti",        "Help_Tempo",          "Help_QuizSvolti",
                            "Help_QuizSvolti_P", "Help_QuizEsatti_P",   "Help_QuizErrati_P",
                            "Help_QuizEsatti",   "Help_QuizConfermati", "Help_QuizRiConfermati",
                            "Help_QuizErrati" };
    for (const char *help : helps) {
        // The score and the time are groups with names of their own; the figures carry the
        // names of their help texts.
        const QString button = help == std::string("Help_Punti") ? QStringLiteral("GruppoPunteggio")
            : help == std::string("Help_Tempo")                  ? QStringLiteral("GruppoTempo")
                                                                 : QString::fromLatin1(help);
        ASSERT_TRUE(tester->click(button)) << help;
        shot(QString::fromLatin1(help));
        EXPECT_TRUE(tester->find("MessageBox").isActiveInHierarchy()) << help;
        ASSERT_TRUE(tester->click("ButtonOk")) << help;
        tester->advance(0.5);
        // The box must be gone before the next round, or the next check for an active box could
        // pass on this round's text.
        EXPECT_FALSE(tester->find("MessageBox").isActive()) << help;
    }
}

TEST_P(EndScene, TheReviewRequest)
{
    load(true, 10, 10, 10);
    // Puts the counter where the request is due, instead of accepting four offers first.
    core::GlobalGen::instance()->ContRichiestaFb = 40;
    ASSERT_TRUE(end().RichiestaFeedback());
    shot(QStringLiteral("recensione"));
    EXPECT_TRUE(tester->find("ImmagineMsgBox5s").isActiveInHierarchy());
    ASSERT_TRUE(tester->click("ButtonOk"));
    // The tester's browser only records addresses. One entry right after the tap shows that the
    // page is opened without waiting for the box to close.
    EXPECT_EQ(tester->browser().opened.size(), 1);
}

// Runs the six tests above at each of the three portrait sizes, 18 cases in all. A new size needs
// only another value here.
INSTANTIATE_TEST_SUITE_P(Sizes, EndScene,
                         ::testing::Values(QSize(405, 720), QSize(360, 780), QSize(768, 1024)),
                         [](const auto &info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the size is written as 405x720.
                             return std::to_string(info.param.width()) + "x"
                                 + std::to_string(info.param.height());
                         });

} // namespace
