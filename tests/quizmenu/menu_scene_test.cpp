// The quiz menu offscreen on the virtual clock, over real battery files, tapped through the
// window; the quiz screen is a stand-in that records what it was handed.
#include "QuizMenuScene.h"
#include "TextFit.h"
#include "core/BatteryFile.h"
#include "quizmenu/HelpTexts.h"
#include "quizmenu/Subjects.h"

#include <QFileInfo>
#include <QSet>

using core::Preferenze;
using engine::Widget;
namespace Pref = core::Pref;

namespace {

const QString vigili = QStringLiteral("1011");
const QString vigiliTitolo = QStringLiteral("Concorso pubblico per Vigile del fuoco 2022");

// The levels given to the battery before the visit: how many questions of a subject get each
// level, and how many of its first questions are favourites.
struct Progress {
    const char *materia;
    // The four levels are stored in the indice column as -2, -1, -11 and -111, in this order.
    // Favourites go into a column of their own and may fall on questions that also have a level.
    int wrong, once, twice, thrice, favourites;
};
// Over the whole battery this makes 4 wrong, 3 once, 3 twice, 4 thrice and 3 favourites. Subjects
// without an entry, such as ITA and CHIM, stay unanswered, and some tests rely on that.
const Progress progress[] = {
    { "MAT", 3, 2, 1, 1, 2 },
    { "FIS", 1, 0, 2, 0, 0 },
    { "DCOST", 0, 1, 0, 3, 1 },
};

// Prepares a battery with known progress, then gives the tests what they compare the screen with.
// SetUp writes the levels into the battery before a test launches the menu, and counts() works out
// the same numbers from the progress table without asking the database, so a wrong query in the
// menu cannot agree with itself.
class MenuScene : public QuizMenuScene {
protected:
    // The battery 1011 of the real content, current, with the progress above.
    void SetUp() override
    {
        QuizMenuScene::SetUp();
        currentBattery(vigili, vigiliTitolo);
        core::Connection db = batteries::batteryDb(vigili);
        for (const Progress &p : progress) {
            const QList<int> ids = batteries::questionIds(db, QLatin1String(p.materia));
            // Runs on through the four mark calls, so no question gets two levels: for MAT the ids
            // 0 to 2 become wrong, 3 and 4 once, 5 twice and 6 thrice. A subject needs at least as
            // many questions as its levels add up to, or ids[at++] runs past the end.
            int at = 0;
            const auto mark = [&](int n, int level) {
                for (int i = 0; i < n; ++i)
                    db.execute(QStringLiteral("UPDATE RISPOSTE SET indice = ? WHERE _id = ?"),
                               level, ids[at++]);
            };
            mark(p.wrong, -2);
            mark(p.once, -1);
            mark(p.twice, -11);
            mark(p.thrice, -111);
            // Starts again at the first question, so the favourites overlap the levels: both
            // favourites of MAT are also wrong ones.
            for (int i = 0; i < p.favourites; ++i)
                db.execute(QStringLiteral("UPDATE RISPOSTE SET preferito = 1 WHERE _id = ?"),
                           ids[i]);
        }
    }

    // The counts the labels must show for a subject filter, from the progress and the content.
    std::map<QString, int> counts(const QStringList &subjects = {})
    {
        std::map<QString, int> c {
            { "quizErrati", 0 }, { "quizRipasso", 0 }, { "quiz2Ripasso", 0 },
            { "quizEsatti", 0 }, { "quizTutti", 0 },   { "quizPreferito", 0 }
        };
        // An empty list of subjects means the whole battery, the same convention as
        // StrIdArgomento.
        const auto in
            = [&](const QString &m) { return subjects.isEmpty() || subjects.contains(m); };
        for (auto it = perSubject.cbegin(); it != perSubject.cend(); ++it)
            if (in(it.key()))
                c["quizTutti"] += it.value();
        for (const Progress &p : progress) {
            if (!in(QLatin1String(p.materia)))
                continue;
            c["quizErrati"] += p.wrong;
            c["quizRipasso"] += p.once;
            c["quiz2Ripasso"] += p.twice;
            c["quizEsatti"] += p.thrice;
            c["quizPreferito"] += p.favourites;
        }
        // The unanswered ones are what the four levels leave over, for MAT its total less 3 + 2 +
        // 1 + 1 = 7. Favourites are not subtracted, because they overlap the levels.
        c["quizNonEff"] = c["quizTutti"] - c["quizErrati"] - c["quizRipasso"] - c["quiz2Ripasso"]
            - c["quizEsatti"];
        // Each key is the name of the label that shows the number, which lets expectCounts walk
        // the map.
        return c;
    }
    void expectCounts(const std::map<QString, int> &want)
    {
        for (const auto &[label, n] : want)
            EXPECT_EQ(text(label), QString::number(n)) << label.toStdString();
    }
    void expectAllTextsFit(const char *where)
    {
        // The check moves the scene on by two frames, so it does not belong between two steps
        // whose timing is being tested.
        app().frames(2);
        app().screenshot();
        EXPECT_EQ(textsThatDoNotFit(app().root().item()), QStringList()) << where;
    }
    // Opens the topic window and waits for its opening.
    void openTopics()
    {
        // The 0.3 s covers the opening animation, so that the next tap or picture meets a window
        // at rest.
        tap(QStringLiteral("PerArgomento"));
        app().advance(0.3);
    }
    Widget seenRow(const QString &id) { return row(id); }
    bool tappable(const QString &id)
    {
        // A row counts as tappable when its button is enabled and also has its clickable property
        // set; one of the two is not enough.
        const Widget button = row(id).find(QStringLiteral("Button"));
        return button.isEnabled() && button.item()->property("clickable").toBool();
    }
};

} // namespace

TEST_F(MenuScene, TheStartHidesEveryWindowAndReadsTheSettings)
{
    // Stored before the launch, because the menu reads the setting while it starts. With true
    // here, the checks on the state and on the toggle cannot pass by a default of false.
    Preferenze::setBool(Pref::EscGiaFatEsa, true);
    launchWith([&] { g().ModalitaLettura = true; }); // left by an earlier visit
    for (const char *name : { "WindowPreQuiz", "WindowPerArgomento", "WindowStat", "MessageBox",
                              "Clessidra", "IconaMsgBox" })
        EXPECT_FALSE(shown(QLatin1String(name))) << name;
    for (const char *name : { "WindowPreQuiz", "WindowPerArgomento", "WindowStat" }) {
        // The three windows lie at the origin while hidden, so showing one needs no move.
        EXPECT_NEAR(w(QLatin1String(name)).position().x(), 0, 1e-6) << name;
        EXPECT_NEAR(w(QLatin1String(name)).position().y(), 0, 1e-6) << name;
    }
    EXPECT_TRUE(shown(QStringLiteral("MainPanel")));
    EXPECT_EQ(text(QStringLiteral("LabelBatteria")), vigiliTitolo);
    EXPECT_FALSE(g().ModalitaLettura);
    EXPECT_TRUE(g().EscludeGiaFatteEsame);
    EXPECT_TRUE(w(QStringLiteral("OggettoEscGiaFatteEsame")).toggleValue());
    EXPECT_FALSE(g().MostraStatInElenco);
    EXPECT_FALSE(w(QStringLiteral("OggettoCheckStat")).toggleValue());
    EXPECT_EQ(text(QStringLiteral("ContaGruppo")), QStringLiteral("0"));
    EXPECT_EQ(menu().messageBox().TipoMsgBox, QString());
    expectAllTextsFit("menu");
}

TEST_F(MenuScene, TheSubjectsAreHandedOverFromTheFirstFrame)
{
    // Loads the scene by hand rather than through launch(), so that the subjects can be read
    // before a frame has run, while the grid is still empty.
    run = std::make_unique<SceneTester>();
    quizmenu::registerScene(run->registry());
    core::globalState(run->engine());
    // Old subjects are planted before the load, so the check below fails both when the list is not
    // replaced and when the new subjects are appended to it.
    g().Materie = { QStringLiteral("STO"), QStringLiteral("GEO") }; // the previous battery's
    ASSERT_TRUE(run->load(QStringLiteral("MenuQuiz")));
    // The rows come two frames later; the subjects handed to the quiz screen are there now.
    EXPECT_EQ(w(QStringLiteral("GridMateria")).childCount(), 0);
    // The subjects stand in the order of their ids. The rows of the grid and the points of a
    // stored exam follow the same order, so a change here moves them all.
    EXPECT_EQ(g().Materie,
              (QStringList { QStringLiteral("CHIM"), QStringLiteral("CULT"),
                             QStringLiteral("DCOST"), QStringLiteral("FIS"), QStringLiteral("ITA"),
                             QStringLiteral("MAT"), QStringLiteral("SIC") }));
    app().frames(2);
    QStringList rows;
    for (const Widget &r : w(QStringLiteral("GridMateria")).children())
        rows.append(r.name());
    EXPECT_EQ(rows, g().Materie);
}

TEST_F(MenuScene, ThePreQuizWindowCountsTheBatteryAfterSomeAnswers)
{
    launch();
    // TuttiQuiz opens the window over the whole battery, so the labels are compared with counts()
    // without a filter: for example 4 in quizErrati, from MAT 3 and FIS 1.
    tap(QStringLiteral("TuttiQuiz"));
    EXPECT_FALSE(shown(QStringLiteral("Clessidra"))); // shown and hidden within the count
    EXPECT_TRUE(shown(QStringLiteral("WindowPreQuiz")));
    EXPECT_TRUE(sounds().isEmpty());
    expectCounts(counts());
    EXPECT_EQ(text(QStringLiteral("ArgomentoPreQuiz")), QStringLiteral("Tutti gli argomenti"));
    EXPECT_FALSE(shown(QStringLiteral("AvvisoLettura")));
    // The picture and the text check wait until the opening animation is over.
    app().advance(0.3);
    shot(QStringLiteral("prequiz"));
    expectAllTextsFit("pre-quiz window");
}

TEST_F(MenuScene, EachLauncherHandsOverItsModeAndItsCount)
{
    struct Case {
        const char *action;
        const char *filter;
        const char *counter;
    };
    // The third column names the label whose number must arrive as the size of the run. The
    // filters are compared as exact text, their spaces included.
    const Case cases[] = {
        { "ApreQuiz_da_Svolgere", " ifnull(INDICE, '') = ''", "quizNonEff" },
        { "ApreQuiz_Errati", " INDICE = -2 ", "quizErrati" },
        { "ApreQuiz_Esatti_Ripasso", " INDICE = -1 ", "quizRipasso" },
        { "ApreQuiz_Esatti_2Ripasso", " INDICE = -11 ", "quiz2Ripasso" },
        { "ApreQuiz_Esatti_Confermati", " INDICE = -111 ", "quizEsatti" },
        { "ApreQuiz_Tutti", "", "quizTutti" },
        { "ApreQuiz_Preferiti", " PREFERITO=1 ", "quizPreferito" },
    };
    for (const Case &c : cases) {
        QuizStandIn::seen().clear();
        // The round before ended on the quiz screen, so the menu has to be opened anew.
        launch();
        tap(QStringLiteral("TuttiQuiz"));
        app().advance(0.3);
        tap(QLatin1String(c.action));
        // The hourglass is on right after the tap, while the scene changes with the next frame.
        // Checking after that frame would be too late for it.
        EXPECT_TRUE(shown(QStringLiteral("Clessidra"))) << c.action;
        EXPECT_TRUE(sounds().isEmpty()) << c.action; // a practice run opens without a sound
        app().frame();
        // A stop is needed here, since without the quiz screen the record is empty and first()
        // below would have nothing to return.
        ASSERT_EQ(scene(), QStringLiteral("Quiz")) << c.action;
        ASSERT_EQ(QuizStandIn::seen().size(), 1);
        const HandOverSeen &seen = QuizStandIn::seen().first();
        EXPECT_EQ(seen.StrFiltroModalita, QLatin1String(c.filter)) << c.action;
        EXPECT_EQ(seen.NrDomandeQuiz, counts()[QLatin1String(c.counter)]) << c.action;
        EXPECT_TRUE(seen.StrIdArgomento.isEmpty()) << c.action;
        EXPECT_FALSE(seen.InSimulaEsame) << c.action;
        EXPECT_FALSE(seen.ModalitaLettura) << c.action;
        EXPECT_EQ(seen.Materie.size(), perSubject.size()) << c.action;
    }
}

TEST_F(MenuScene, AModeWithNothingToPractiseDoesNothing)
{
    launch();
    tap(QStringLiteral("PerArgomento"));
    app().advance(0.3);
    tapRow(QStringLiteral("ITA")); // never answered, no favourite
    app().advance(0.3);
    // Makes sure of the precondition: if ITA had a favourite, the taps below would rightly open a
    // quiz.
    ASSERT_EQ(text(QStringLiteral("quizPreferito")), QStringLiteral("0"));
    // Drops the sound of the topic window, so that an empty list afterwards speaks for the three
    // taps alone.
    app().audio().clear();
    for (const char *empty : { "ApreQuiz_Preferiti", "ApreQuiz_Errati", "ApreQuiz_Esatti_Ripasso" })
        tap(QLatin1String(empty));
    // A scene change shows one frame after its tap, so the check of the scene needs frames to pass
    // before it can mean anything.
    app().frames(2);
    EXPECT_EQ(scene(), QStringLiteral("MenuQuiz"));
    EXPECT_FALSE(shown(QStringLiteral("Clessidra")));
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));
}

TEST_F(MenuScene, TheExamCoversTheWholeBatteryOutOfReadingModeAtTheStoredSize)
{
    // The launch without a stored size comes first, because the 25 written in the second round
    // stays in the preferences.
    for (const std::optional<int> stored : { std::optional<int>(), std::optional<int>(25) }) {
        QuizStandIn::seen().clear();
        if (stored)
            Preferenze::setInt(Pref::DomandeQuiz, *stored);
        launch();
        // given: reading mode over a subject, then the pre-quiz window closed
        tap(QStringLiteral("VaiModalitaLetturaGru"));
        app().advance(0.3);
        // The tap leaves three things for the exam to undo: reading mode, a topic filter of MAT,
        // and a size counted for that subject.
        tapRow(QStringLiteral("MAT"));
        app().advance(0.3);
        EXPECT_TRUE(shown(QStringLiteral("AvvisoLettura")));
        tap(QStringLiteral("BackPreQuiz"));
        // A window takes half a second to close, and 0.6 s passes that point. The pre-quiz window
        // was opened from the topic window, so it has to go first to free the button below it.
        app().advance(0.6);
        tap(QStringLiteral("BackPerArgomento"));
        app().advance(0.6);
        app().audio().clear();

        tap(QStringLiteral("SimulazioneEsame"));

        // Unlike a practice run, the exam does open with a sound.
        EXPECT_EQ(sounds(), QList<QString> { g().SuonoApreQuiz });
        EXPECT_TRUE(shown(QStringLiteral("Clessidra")));
        app().frame();
        ASSERT_EQ(scene(), QStringLiteral("Quiz"));
        const HandOverSeen &seen = QuizStandIn::seen().first();
        EXPECT_TRUE(seen.InSimulaEsame);
        EXPECT_EQ(seen.StrFiltroModalita, QString());
        EXPECT_TRUE(seen.StrIdArgomento.isEmpty());
        EXPECT_FALSE(seen.ModalitaLettura); // an exam in reading mode could not be answered
        // With nothing stored the exam takes 80 questions; in the second round it takes the stored
        // 25.
        EXPECT_EQ(seen.NrDomandeQuiz, stored.value_or(80));
    }
}

TEST_F(MenuScene, ReadingModeStaysOnForThePracticeChosenAfterIt)
{
    launch();
    // This button goes straight to the pre-quiz window over the whole battery, while
    // VaiModalitaLetturaGru leads through the topic list first.
    tap(QStringLiteral("VaiModalitaLettura"));
    EXPECT_TRUE(g().ModalitaLettura);
    EXPECT_TRUE(shown(QStringLiteral("WindowPreQuiz")));
    EXPECT_TRUE(shown(QStringLiteral("AvvisoLettura")));
    app().advance(0.3);
    shot(QStringLiteral("prequiz_lettura"));
    expectAllTextsFit("pre-quiz window in reading mode");
    tap(QStringLiteral("ApreQuiz_Tutti"));
    app().frame();
    ASSERT_EQ(scene(), QStringLiteral("Quiz"));
    // The start of a run must pass the mode on instead of resetting it. It is the next start of
    // the menu that switches it off, and the exam.
    EXPECT_TRUE(QuizStandIn::seen().first().ModalitaLettura);
    EXPECT_EQ(QuizStandIn::seen().first().StrFiltroModalita, QString());
    EXPECT_EQ(QuizStandIn::seen().first().NrDomandeQuiz, counts()["quizTutti"]);
}

TEST_F(MenuScene, OneSubjectIsPractisedFromItsRow)
{
    launch();
    openTopics();
    EXPECT_EQ(text(QStringLiteral("TestoTitoloPerArg")), QStringLiteral("Quiz per argomento"));
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoApreFinestra });
    EXPECT_TRUE(shown(QStringLiteral("OggettoTutti")));
    // Child 1 of a row is the percentage and child 2 the group with the numbers and the bar. Both
    // stay inactive until the statistics are switched on.
    EXPECT_FALSE(row(QStringLiteral("MAT")).child(1).isActive()); // no statistics in the list
    EXPECT_FALSE(row(QStringLiteral("MAT")).child(2).isActive());

    tapRow(QStringLiteral("MAT"));
    // The filter is in the state as soon as the row is tapped, before a mode is chosen, because
    // the counters already depend on it.
    EXPECT_EQ(g().StrIdArgomento, QStringList { QStringLiteral("MAT") });
    EXPECT_TRUE(shown(QStringLiteral("WindowPreQuiz")));
    expectCounts(counts({ QStringLiteral("MAT") }));
    EXPECT_EQ(text(QStringLiteral("ArgomentoPreQuiz")), QStringLiteral("Matematica"));

    tap(QStringLiteral("ApreQuiz_Errati"));
    app().frame();
    ASSERT_EQ(scene(), QStringLiteral("Quiz"));
    EXPECT_EQ(QuizStandIn::seen().first().StrIdArgomento, QStringList { QStringLiteral("MAT") });
    // The 3 wrong answers of MAT; the whole battery would give 4, so a lost subject filter shows.
    EXPECT_EQ(QuizStandIn::seen().first().NrDomandeQuiz, 3);
}

TEST_F(MenuScene, TickedSubjectsArePractisedAsAGroup)
{
    launch();
    openTopics();
    // when: two subjects ticked
    tapRow(QStringLiteral("FIS"), "CheckBox");
    // Ticked after FIS although it stands before it in the list, so the later checks can tell list
    // order from the order of the ticks.
    tapRow(QStringLiteral("CHIM"), "CheckBox");
    // then: the count, the caption for more than one, only the ticked rows tappable
    EXPECT_EQ(text(QStringLiteral("ContaGruppo")), QStringLiteral("2"));
    // Selezionato is the name of the label in both cases; what changes is the term looked up for
    // its text.
    EXPECT_EQ(text(QStringLiteral("Selezionato")),
              app().engine().localisation().translate(QStringLiteral("Selezionati")));
    // Pins the translated word itself, since the check above would also pass if the lookup gave
    // back its key unchanged.
    EXPECT_EQ(text(QStringLiteral("Selezionato")), QStringLiteral("selezionati"));
    for (const Widget &r : w(QStringLiteral("GridMateria")).children()) {
        const bool ticked = r.name() == QLatin1String("FIS") || r.name() == QLatin1String("CHIM");
        EXPECT_EQ(tappable(r.name()), ticked) << r.name().toStdString();
        // The background follows the same tick as the tappable state, so a row that can be tapped
        // during a group selection also looks selected.
        EXPECT_EQ(r.find(QStringLiteral("Sfondo")).color(),
                  ticked ? quizmenu::TopicList::sfondoSelezionato
                         : quizmenu::TopicList::sfondoNormale)
            << r.name().toStdString();
    }
    shot(QStringLiteral("topics_group"));
    expectAllTextsFit("group selection");

    tapRow(QStringLiteral("MAT")); // not ticked: the tap does nothing
    EXPECT_FALSE(shown(QStringLiteral("WindowPreQuiz")));

    // A tap on one ticked row opens the whole group, not that subject alone.
    tapRow(QStringLiteral("FIS"));
    EXPECT_EQ(g().StrIdArgomento, (QStringList { QStringLiteral("CHIM"), QStringLiteral("FIS") }));
    // CHIM has no progress, so the levels come from FIS: 1 wrong and 2 twice. The total and the
    // unanswered questions are added up over both subjects.
    expectCounts(counts({ QStringLiteral("CHIM"), QStringLiteral("FIS") }));
    EXPECT_EQ(text(QStringLiteral("ArgomentoPreQuiz")), QStringLiteral("2 argomenti insieme"));
    tap(QStringLiteral("BackPreQuiz"));
    app().advance(0.6);

    // The group button gives the same filter as a tap on a ticked row.
    tap(QStringLiteral("ButtonGruppo"));
    EXPECT_EQ(g().StrIdArgomento, (QStringList { QStringLiteral("CHIM"), QStringLiteral("FIS") }));
    tap(QStringLiteral("BackPreQuiz"));
    app().advance(0.6);

    // ButtonTutti empties the filter but leaves the ticks as they are, which is why both subjects
    // can still be unticked further down.
    tap(QStringLiteral("ButtonTutti"));
    EXPECT_TRUE(g().StrIdArgomento.isEmpty());
    expectCounts(counts());
    tap(QStringLiteral("BackPreQuiz"));
    app().advance(0.6);

    // when: both unticked, every row can be tapped again and the group button does nothing
    tapRow(QStringLiteral("FIS"), "CheckBox");
    // CHIM is still ticked here, and a count of one is enough to bring the singular back.
    EXPECT_EQ(text(QStringLiteral("Selezionato")), QStringLiteral("selezionato"));
    tapRow(QStringLiteral("CHIM"), "CheckBox");
    EXPECT_EQ(text(QStringLiteral("ContaGruppo")), QStringLiteral("0"));
    for (const Widget &r : w(QStringLiteral("GridMateria")).children()) {
        EXPECT_TRUE(tappable(r.name())) << r.name().toStdString();
        EXPECT_EQ(r.find(QStringLiteral("Sfondo")).color(), quizmenu::TopicList::sfondoNormale);
    }
    // With no tick the group is empty. An empty filter would mean the whole battery, so the button
    // must do nothing rather than hand that over.
    tap(QStringLiteral("ButtonGruppo"));
    EXPECT_FALSE(shown(QStringLiteral("WindowPreQuiz")));
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));
}

TEST_F(MenuScene, TheSameFilterShowsTheSameNumbersWithoutAQuery)
{
    launch();
    openTopics();
    // Counts MAT once, so that its numbers are held when the database changes below.
    tapRow(QStringLiteral("MAT"));
    tap(QStringLiteral("BackPreQuiz"));
    app().advance(0.6);
    // given: the battery changes behind the counters
    batteries::batteryDb(vigili).execute(
        QStringLiteral("UPDATE RISPOSTE SET indice = -2 WHERE idmateria IN ('MAT', 'FIS')"));

    // The update made each MAT question wrong, so a new query would show the whole subject in
    // quizErrati. The 3 from the progress table proves that the numbers were kept.
    tapRow(QStringLiteral("MAT")); // the same subject: the same numbers
    expectCounts(counts({ QStringLiteral("MAT") }));
    tap(QStringLiteral("BackPreQuiz"));
    app().advance(0.6);

    tapRow(QStringLiteral("FIS")); // another subject: counted again
    // Here the changed database shows: quizErrati is the full number of FIS questions instead of
    // 1.
    EXPECT_EQ(text(QStringLiteral("quizErrati")),
              QString::number(perSubject[QStringLiteral("FIS")]));
    tap(QStringLiteral("BackPreQuiz"));
    app().advance(0.6);
    // MAT is counted again after FIS, so the numbers of just the last filter are kept, not one set
    // for each subject.
    tapRow(QStringLiteral("MAT"));
    EXPECT_EQ(text(QStringLiteral("quizErrati")),
              QString::number(perSubject[QStringLiteral("MAT")]));
}

TEST_F(MenuScene, AfterAResetOfTheAnswersTheCountersCountAgain)
{
    launch();
    // The first opening fills the counters; without it there would be no old numbers for the reset
    // to make stale.
    tap(QStringLiteral("TuttiQuiz"));
    tap(QStringLiteral("BackPreQuiz"));
    app().advance(0.6);
    // given: the statistics reset (its two statements), which tells the counters
    core::Connection db = batteries::batteryDb(vigili);
    db.execute(QStringLiteral("update RISPOSTE set indice = null, selezionato= null"));
    db.execute(QStringLiteral("DELETE FROM STATISTICHE "));
    // The next tap uses the same filter as before, the whole battery, and the same filter is not
    // queried again. Without this call the window would go on showing the 4 wrong answers from
    // before the reset.
    menu().preQuiz().answersChanged();

    tap(QStringLiteral("TuttiQuiz"));
    EXPECT_EQ(text(QStringLiteral("quizErrati")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("quizNonEff")), QString::number(counts()["quizTutti"]));
    // The reset does not touch the preferito column, so the 3 favourites are still there.
    EXPECT_EQ(text(QStringLiteral("quizPreferito")), QString::number(counts()["quizPreferito"]));
    tap(QStringLiteral("ApreQuiz_Errati")); // nothing wrong any more: no empty quiz
    app().frame();
    EXPECT_EQ(scene(), QStringLiteral("MenuQuiz"));
}

TEST_F(MenuScene, TheListShowsEachSubjectsStatisticsWhenAsked)
{
    launch();
    // The toggle changes the state for this visit and the stored preference for the next ones, and
    // both are checked.
    tap(QStringLiteral("OggettoCheckStat"));
    EXPECT_TRUE(g().MostraStatInElenco);
    EXPECT_TRUE(Preferenze::getBool(Pref::MostraStatInElenco));
    // One pair of right answers and questions for each of the seven subjects, in list order: 1-2
    // is CHIM, 0-0 is CULT, 5-10 is MAT. The row is written before the topic window opens, which
    // is when the percentages are read.
    batteries::batteryDb(vigili).execute(
        QStringLiteral("INSERT INTO STATISTICHE (data, puntiXGruppi) VALUES "
                       "('2024/05/01 10:00:00', '1-2,0-0,3-4,2-2,0-0,5-10,0-0')"));
    openTopics();
    // The numbers are filled in after the window has opened, and the hourglass stays on until that
    // is done.
    EXPECT_TRUE(shown(QStringLiteral("Clessidra")));
    app().advance(0.6);
    // With seven subjects this runs 8 frames: one for each subject and one more.
    app().frames(int(perSubject.size()) + 1);
    EXPECT_FALSE(shown(QStringLiteral("Clessidra")));

    const Widget mat = row(QStringLiteral("MAT"));
    // The parts are addressed by position from here on, so a missing or inactive one stops the
    // test.
    ASSERT_TRUE(mat.child(1).isActive());
    ASSERT_TRUE(mat.child(2).isActive());
    const Widget group = mat.child(2);
    const int total = perSubject[QStringLiteral("MAT")];
    // Right answers are the three levels of MAT added up, 2 + 1 + 1 = 4; the next check has its 3
    // wrong ones.
    EXPECT_EQ(group.child(2).text(), QStringLiteral("4")); // right: once, twice, thrice
    EXPECT_EQ(group.child(3).text(), QStringLiteral("3"));
    EXPECT_EQ(group.child(4).text(), QString::number(total));
    EXPECT_FALSE(group.child(5).isActive()); // the percentage belongs to statistics mode
    EXPECT_EQ(mat.child(1).text(), QStringLiteral("50%")); // 5 of 10 in the stored exam
    // The bar: right, then wrong from where right ends, of all the subject's questions.
    const Widget bar = group.child(0);
    // The fill is a share of the whole subject, not of the answered questions, so the 7 answered
    // ones leave the rest of the bar empty.
    EXPECT_NEAR(bar.child(0).fillAmount(), 4.0 / total, 1e-9);
    EXPECT_NEAR(bar.child(1).fillAmount(), 3.0 / total, 1e-9);
    // The wrong part starts where the right part ends. Its shift is 4 / total of the bar's width,
    // divided by pixelsPerUnit because positions are in units while size() is in pixels.
    EXPECT_NEAR(bar.child(1).position().x() - bar.child(0).position().x(),
                4.0 / total * bar.size().width() / engine::Widget::pixelsPerUnit, 1e-9);
    EXPECT_EQ(row(QStringLiteral("CHIM")).child(1).text(), QStringLiteral("50%"));
    // CULT had no question in that exam; 0-0 must read 0% and not come from a division by zero.
    EXPECT_EQ(row(QStringLiteral("CULT")).child(1).text(), QStringLiteral("0%"));
    shot(QStringLiteral("topics_stats"));
    expectAllTextsFit("subject statistics");
}

TEST_F(MenuScene, EveryHelpTextIsShownWholeWithOkAlone)
{
    launch();
    // The resting place of the box, against which the middle position of OK is measured.
    const QPointF centre = w(QStringLiteral("MessageBox")).position();
    for (const quizmenu::HelpText &help : quizmenu::helpTexts) {
        app().audio().clear();
        // The type is left over on purpose. OK on a box of this type goes to the main menu, so a
        // help text that did not clear it would leave the screen at the end of the round.
        menu().messageBox().TipoMsgBox = quizmenu::MenuQuiz::batteriaMancante; // left over
        // The action is invoked by name, because the help buttons sit in different windows and
        // those are closed here.
        ASSERT_TRUE(app().engine().scenes().invoke(QLatin1String(help.action))) << help.action;
        EXPECT_TRUE(shown(QStringLiteral("MessageBox"))) << help.action;
        EXPECT_EQ(text(QStringLiteral("MessageBoxText")), QString::fromUtf8(help.text));
        EXPECT_FALSE(shown(QStringLiteral("ButtonAnnulla"))) << help.action;
        EXPECT_FALSE(shown(QStringLiteral("IconaMsgBox"))) << help.action;
        EXPECT_NEAR(w(QStringLiteral("ButtonOk")).position().x(), centre.x(), 1e-6);
        EXPECT_TRUE(sounds().isEmpty()) << help.action;
        app().advance(0.3);
        shot(QLatin1String(help.action));
        expectAllTextsFit(help.action);
        tap(QStringLiteral("ButtonOk"));
        // 0.45 s and then 0.1 s more enclose the half second of the close: the box is still there
        // before it and gone after it.
        app().advance(0.45);
        EXPECT_TRUE(shown(QStringLiteral("MessageBox"))) << help.action;
        app().advance(0.1);
        EXPECT_FALSE(shown(QStringLiteral("MessageBox"))) << help.action;
        // A scene change would take effect in this frame, so the check comes after it.
        app().frame();
        EXPECT_EQ(scene(), QStringLiteral("MenuQuiz")) << help.action; // OK did only close it
    }
}

TEST_F(MenuScene, TheHelpOfACounterOpensFromItsRow)
{
    launch();
    tap(QStringLiteral("TuttiQuiz"));
    app().advance(0.3);
    // The help button lies inside a row that has an action of its own, so a real tap is needed to
    // see which of the two gets it; invoking the action by name would prove nothing.
    ASSERT_TRUE(app().tapAction(QStringLiteral("Help_Corretti")));
    // Relies on the text of Help_Corretti being the first entry of helpTexts.
    EXPECT_EQ(text(QStringLiteral("MessageBoxText")),
              QString::fromUtf8(quizmenu::helpTexts[0].text));
    EXPECT_FALSE(shown(QStringLiteral("ButtonAnnulla")));
    EXPECT_EQ(scene(), QStringLiteral("MenuQuiz")); // the row's own mode did not start
}

TEST_F(MenuScene, TheTwoButtonBoxPutsOkLeftAndCancelForgetsTheType)
{
    launch();
    const QPointF centre = w(QStringLiteral("MessageBox")).position();
    // No handler is registered for this type, as the test is about the layout and the cancel
    // button.
    menu().messageBox().TipoMsgBox = QStringLiteral("resetStat");
    menu().messageBox().Message2button(QStringLiteral("Confermare?"));
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoApreFinestra });
    app().advance(0.3); // the opening animation
    EXPECT_TRUE(shown(QStringLiteral("ButtonAnnulla")));
    EXPECT_FALSE(shown(QStringLiteral("IconaMsgBox")));
    // With two buttons OK moves 0.17222224 units to the left of the middle to make room for
    // Annulla.
    EXPECT_NEAR(w(QStringLiteral("ButtonOk")).position().x(), centre.x() - 0.17222224, 1e-6);
    // Changes the three colours away from their normal ones, so that the close has something to
    // restore: white for the window, black for the text and the button.
    w(QStringLiteral("Windows")).setColor(QColor::fromRgbF(0.8, 0, 0, 1));
    w(QStringLiteral("MessageBoxText")).setColor(Qt::white);
    w(QStringLiteral("ButtonAnnulla")).setColor(Qt::white);
    app().audio().clear();

    tap(QStringLiteral("ButtonAnnulla"));

    EXPECT_EQ(sounds(), QList<QString> { g().SuonoChiudeFinestra });
    // Cancel must forget the type at once, or the OK of a later box could run an action the user
    // had declined.
    EXPECT_EQ(menu().messageBox().TipoMsgBox, QString());
    // The colours are checked after the half second, when the box is hidden.
    app().advance(0.55);
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));
    EXPECT_EQ(w(QStringLiteral("Windows")).color(), QColor::fromRgbF(1, 1, 1, 1));
    EXPECT_EQ(w(QStringLiteral("MessageBoxText")).color(), QColor::fromRgbF(0, 0, 0, 1));
    EXPECT_EQ(w(QStringLiteral("ButtonAnnulla")).color(), QColor::fromRgbF(0, 0, 0, 1));

    // The one-button layout puts OK back in the middle.
    menu().messageBox().Message1button(QStringLiteral("Fatto"), true);
    app().advance(0.3);
    EXPECT_NEAR(w(QStringLiteral("ButtonOk")).position().x(), centre.x(), 1e-6);
    // The true passed to Message1button selects the error sound. The log still holds the closing
    // sound, so just the last entry counts.
    EXPECT_EQ(sounds().last(), g().SuonoErrore);
}

TEST_F(MenuScene, OkRunsWhatItsTypeAsksThenCloses)
{
    launch();
    QStringList ran;
    // The handlers are kept by type and OK looks up the current one. Each notes a word of its own,
    // so the list shows which ran and in which order.
    menu().messageBox().onOk(QStringLiteral("resetStat"),
                             [&] { ran << QStringLiteral("resetStat2"); });
    menu().messageBox().onOk(QStringLiteral("resetStat2"), [&] { ran << QStringLiteral("reset"); });
    // The empty type and altro have no handler. For them OK must simply close the box, so four
    // rounds leave two entries in ran.
    for (const char *tipo : { "resetStat", "resetStat2", "", "altro" }) {
        menu().messageBox().TipoMsgBox = QLatin1String(tipo);
        // The type is set before the box opens, since opening it does not choose one.
        menu().messageBox().Message2button(QStringLiteral("Confermare?"));
        app().advance(0.3);
        tap(QStringLiteral("ButtonOk"));
        app().advance(0.55);
        EXPECT_FALSE(shown(QStringLiteral("MessageBox"))) << tipo;
    }
    EXPECT_EQ(ran, (QStringList { QStringLiteral("resetStat2"), QStringLiteral("reset") }));
}

TEST_F(MenuScene, ABoxOpenedJustAfterACloseStaysOpenEvenInOneLongFrame)
{
    launch();
    quizmenu::MessageBox &box = menu().messageBox();
    // The second reset confirmation: OK starts the success message, then closes the box.
    box.onOk(QStringLiteral("resetStat2"), [&] {
        // Clears the type first, so that OK on the success message closes the box and does not run
        // this handler a second time.
        box.TipoMsgBox.clear();
        // The message is started as a timed routine, so it outlasts the handler and opens the box
        // after the close has begun.
        menu().start(box.apreFinestraMsgBox_fase2(QStringLiteral("Fatto")));
    });
    box.TipoMsgBox = QStringLiteral("resetStat2");
    box.Message2button(QStringLiteral("CONFERMARE IL RESET DEI DATI?"));
    app().advance(0.3);
    // Drops the opening sound of the question, which leaves the check below with what OK and the
    // message play.
    app().audio().clear();
    tap(QStringLiteral("ButtonOk"));

    // In this frame the hide has to be dealt with before the message. In the other order the late
    // hide would take away the box that was just opened.
    app().frame(1.0); // one long frame: the close (0.5 s) and the message (0.6 s) both come due

    EXPECT_TRUE(shown(QStringLiteral("MessageBox")));
    EXPECT_EQ(text(QStringLiteral("MessageBoxText")), QStringLiteral("Fatto"));
    EXPECT_FALSE(shown(QStringLiteral("ButtonAnnulla")));
    // The one sound belongs to the success message; a close by OK adds none.
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoOK });
    app().advance(0.3);
    EXPECT_GT(w(QStringLiteral("MessageBox")).item()->opacity(), 0.99); // opened again, not faded
    // By now the type is empty, so this OK does nothing but close the box.
    tap(QStringLiteral("ButtonOk"));
    app().advance(0.55);
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));
}

TEST_F(MenuScene, AWindowOpenedAgainDuringItsCloseStaysOpen)
{
    launch();
    tap(QStringLiteral("TuttiQuiz"));
    app().advance(0.3);
    tap(QStringLiteral("BackPreQuiz"));
    // Stops 0.1 s into the half second of the close, with the hiding of the window still pending.
    app().advance(0.1);
    // The closing window's cover keeps taps away; the code opens it again (as the statistics
    // window comes back when the topic window opened from it closes).
    ASSERT_TRUE(app().engine().scenes().invoke(QStringLiteral("TuttiQuiz")));
    // A full second goes by, so the hiding left from the first close would surely come due.
    // Opening the window again must have cancelled it.
    app().frame(1.0);
    EXPECT_TRUE(shown(QStringLiteral("WindowPreQuiz")));
    app().advance(0.3);
    // Being shown is not enough: a closing fade that ran on would leave the window active but
    // transparent.
    EXPECT_GT(w(QStringLiteral("WindowPreQuiz")).item()->opacity(), 0.99);
}

TEST_F(MenuScene, EveryWindowClosesWithItsSoundAfterHalfASecond)
{
    struct Case {
        const char *open, *window, *close;
        bool openSound;
    };
    // The pre-quiz window is the one that opens silently; all three play the same sound when they
    // close.
    const Case cases[] = {
        { "TuttiQuiz", "WindowPreQuiz", "BackPreQuiz", false },
        { "PerArgomento", "WindowPerArgomento", "BackPerArgomento", true },
        { "Stat", "WindowStat", "BackStat", true },
    };
    for (const Case &c : cases) {
        // A new launch in each round, so the sounds checked after opening are those of this window
        // alone.
        launch();
        tap(QLatin1String(c.open));
        EXPECT_TRUE(shown(QLatin1String(c.window))) << c.window;
        EXPECT_EQ(sounds(),
                  c.openSound ? QList<QString> { g().SuonoApreFinestra } : QList<QString>())
            << c.window;
        app().advance(0.3);
        app().audio().clear();
        tap(QLatin1String(c.close));
        EXPECT_EQ(sounds(), QList<QString> { g().SuonoChiudeFinestra }) << c.window;
        // The close fires the Chiudi trigger of the window's animation at once; hiding it comes
        // later.
        EXPECT_EQ(w(QLatin1String(c.window)).item()->property("lastTrigger").toString(),
                  QStringLiteral("Chiudi"));
        // Checks both sides of the half second, at 0.45 s and at 0.55 s.
        app().advance(0.45);
        EXPECT_TRUE(shown(QLatin1String(c.window))) << c.window;
        app().advance(0.1);
        EXPECT_FALSE(shown(QLatin1String(c.window))) << c.window;
        EXPECT_EQ(scene(), QStringLiteral("MenuQuiz"));
    }
}

TEST_F(MenuScene, TheBackKeyClosesStatisticsThenTopicsThenLeavesOncePerPress)
{
    launch();
    // given: the statistics window over the topic window (as the per-subject statistics do)
    tap(QStringLiteral("PerArgomento"));
    app().advance(0.3);
    // Invoked by name, because the open topic window covers the button.
    ASSERT_TRUE(app().engine().scenes().invoke(QStringLiteral("Stat")));
    app().advance(0.3);
    app().audio().clear();

    // when: the key is held for half a second
    engine::BackKey &key = app().engine().backKey();
    // The press is dated to the next frame, the first one that can see it.
    key.press(app().engine().scheduler().frameCount() + 1);
    // The key stays down over many frames but must count as one press. If each frame counted, the
    // topic window would close as well and then the screen would be left.
    app().advance(0.5);
    key.release();
    app().frame();

    // then: one close, the statistics one; the topic window and the screen stay
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoChiudeFinestra });
    EXPECT_FALSE(shown(QStringLiteral("WindowStat")));
    EXPECT_TRUE(shown(QStringLiteral("WindowPerArgomento")));
    EXPECT_EQ(scene(), QStringLiteral("MenuQuiz"));

    // With the statistics gone, a second press reaches the topic window and still does not leave
    // the screen.
    app().pressBack();
    app().advance(0.6);
    EXPECT_FALSE(shown(QStringLiteral("WindowPerArgomento")));
    EXPECT_EQ(scene(), QStringLiteral("MenuQuiz"));

    // An open pre-quiz window or message box does not hold the key: it leaves the screen.
    tap(QStringLiteral("TuttiQuiz"));
    // Puts a message box over the pre-quiz window, so one press tests that neither of them keeps
    // the key.
    ASSERT_TRUE(app().engine().scenes().invoke(QStringLiteral("Help_Errati")));
    app().audio().clear();
    app().pressBack();
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoChiudeScena });
    // The sound comes with the press, the change of scene with the following frame.
    app().frame();
    EXPECT_EQ(scene(), QStringLiteral("Main"));
}

TEST_F(MenuScene, TheBackKeyOnAClosingWindowClosesItOnceMore)
{
    launch();
    tap(QStringLiteral("PerArgomento"));
    app().advance(0.3);
    app().audio().clear();
    app().pressBack();
    // 0.2 s into the close, so the window is still shown and still takes the key.
    app().advance(0.2);
    app().pressBack(); // still on screen for its half second: closed again, not left
    // Two closing sounds and no SuonoChiudeScena: the second press went to the window, not to the
    // screen.
    EXPECT_EQ(sounds(), (QList<QString> { g().SuonoChiudeFinestra, g().SuonoChiudeFinestra }));
    // Counted from the second press, 0.6 s is past the half second that its close takes.
    app().advance(0.6);
    EXPECT_FALSE(shown(QStringLiteral("WindowPerArgomento")));
    EXPECT_EQ(scene(), QStringLiteral("MenuQuiz"));
}

TEST_F(MenuScene, TheBackButtonReturnsToTheMainMenu)
{
    launch();
    tap(QStringLiteral("Back"));
    // The button plays the same sound as the back key does when that leaves the screen.
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoChiudeScena });
    app().frame();
    EXPECT_EQ(scene(), QStringLiteral("Main"));
}

TEST_F(MenuScene, OpenedForTheStatisticsItReturnsToTheMainMenuWhenTheyClose)
{
    // The flag is set before the scene loads, because the start decides by it whether to show the
    // main panel or the statistics.
    launchWith([&] { g().ApreStatistica = true; });
    EXPECT_FALSE(shown(QStringLiteral("MainPanel")));
    EXPECT_TRUE(shown(QStringLiteral("WindowStat")));
    app().advance(0.3);
    shot(QStringLiteral("stat"));
    expectAllTextsFit("statistics window");
    app().audio().clear();
    tap(QStringLiteral("BackStat"));
    // The flag must be cleared on the way out, otherwise the next visit to the menu would open in
    // the statistics too.
    EXPECT_FALSE(g().ApreStatistica);
    // Closing the window also leaves the screen here, so both sounds come from one tap, the
    // window's first.
    EXPECT_EQ(sounds(), (QList<QString> { g().SuonoChiudeFinestra, g().SuonoChiudeScena }));
    app().frame();
    EXPECT_EQ(scene(), QStringLiteral("Main"));
}

TEST_F(MenuScene, WithoutABatteryTheStatisticsReadTheMainDatabase)
{
    // An empty id stands for no battery chosen, which is not the same as a chosen battery whose
    // file is gone.
    Preferenze::setString(Pref::Last_Id_Concorso, QString());
    launchWith([&] { g().ApreStatistica = true; });
    EXPECT_TRUE(shown(QStringLiteral("WindowStat")));
    // No message about a missing battery may appear, since none was chosen; the list of subjects
    // just stays empty.
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));
    EXPECT_TRUE(g().Materie.isEmpty());
    EXPECT_EQ(w(QStringLiteral("GridMateria")).childCount(), 0);
}

TEST_F(MenuScene, AMissingBatteryFileIsToldAndForgottenNotMadeEmpty)
{
    // The file goes after SetUp has written to it and before the launch, so the preferences still
    // name a battery that is no longer on the disk.
    ASSERT_TRUE(QFile::remove(engine::DataFolder::filePath(QStringLiteral("basedati_1011.db"))));
    launch();
    EXPECT_TRUE(shown(QStringLiteral("MessageBox")));
    EXPECT_EQ(text(QStringLiteral("MessageBoxText")),
              QStringLiteral("La batteria selezionata non è più sul dispositivo.\n\nScaricala di "
                             "nuovo dal menu Batterie."));
    // SQLite normally creates a file that it is asked to open and cannot find. The start must
    // therefore look for the file before it connects, or an empty battery would take the place of
    // the lost one.
    EXPECT_FALSE(
        QFileInfo::exists(engine::DataFolder::filePath(QStringLiteral("basedati_1011.db"))));
    EXPECT_FALSE(g().DatabaseNonCopiato);
    // The choice is forgotten in both places, the preferences and the SCARICATI table; if one kept
    // it, the battery would still be offered.
    EXPECT_EQ(Preferenze::getString(Pref::Last_Id_Concorso), QString());
    EXPECT_EQ(
        batteries::mainDb()
            .query<core::IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM SCARICATI"))
            .first()
            .Count,
        0);
    app().advance(0.3);
    shot(QStringLiteral("batteria_mancante"));
    // The box has the type batteriaMancante, for which OK goes back to the main menu.
    tap(QStringLiteral("ButtonOk"));
    app().frame();
    EXPECT_EQ(scene(), QStringLiteral("Main"));
    // Gives the main menu time to start and fill in its label, which must be empty as no battery
    // is selected any more.
    app().frames(2);
    EXPECT_EQ(text(QStringLiteral("LabelBatteriaSelezionata")), QString());
}

TEST_F(MenuScene, EveryTextFitsOnSmallAndLargeScreens)
{
    // Switches the statistics on before the launches, so that the topic rows are measured with
    // their percentage and numbers in them.
    Preferenze::setBool(Pref::MostraStatInElenco, true);
    // the longest battery name of the sample catalogue takes three lines on a narrow phone
    Preferenze::setString(Pref::Last_Des_Concorso,
                          QStringLiteral("Concorso per Agente del Corpo di Polizia Penitenziaria - "
                                         "Ministero della Giustizia 2021"));
    // Two narrow phones of different height and a tablet. Each size starts from a new launch, so
    // nothing left open in one round affects the next.
    for (const QSize size : { QSize(405, 720), QSize(360, 780), QSize(768, 1024) }) {
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        launch(QStringLiteral("MenuQuiz"), size);
        shot(QStringLiteral("menu_") + tag);
        expectAllTextsFit("menu");
        tap(QStringLiteral("TuttiQuiz"));
        app().advance(0.3);
        shot(QStringLiteral("prequiz_") + tag);
        expectAllTextsFit("pre-quiz window");
        tap(QStringLiteral("BackPreQuiz"));
        app().advance(0.6);
        tap(QStringLiteral("PerArgomento"));
        // 0.3 s for the opening and 0.6 s for the statistics to start; the ten frames after it let
        // the rows fill in.
        app().advance(0.6 + 0.3);
        app().frames(10);
        // Two ticks bring up the longer plural caption, so that this is the one measured.
        tapRow(QStringLiteral("CHIM"), "CheckBox");
        tapRow(QStringLiteral("DCOST"), "CheckBox");
        EXPECT_EQ(text(QStringLiteral("ContaGruppo")), QStringLiteral("2")) << tag.toStdString();
        shot(QStringLiteral("topics_") + tag);
        expectAllTextsFit("topic window");
        tap(QStringLiteral("BackPerArgomento"));
        app().advance(0.6);
        // The help box is measured with both windows closed, as the last of the four views of each
        // size.
        ASSERT_TRUE(app().engine().scenes().invoke(QStringLiteral("Help_Stat")));
        app().advance(0.3);
        shot(QStringLiteral("help_") + tag);
        expectAllTextsFit("help");
    }
}

TEST_F(MenuScene, FromTheMainMenuThroughThePreQuizWindowToAPracticeRunOfOneSubject)
{
    launch(QStringLiteral("Main"));
    // Comes in by the real route, so the menu has to start from what the main menu leaves behind
    // and not from a state prepared by the test.
    tap(QStringLiteral("button5")); // the big Quiz button
    app().frame();
    ASSERT_EQ(scene(), QStringLiteral("MenuQuiz"));
    // The rows are built in the first frames after the scene has loaded; a tap on DCOST needs them
    // there.
    app().frames(3);
    tap(QStringLiteral("PerArgomento"));
    app().advance(0.3);
    tapRow(QStringLiteral("DCOST"));
    app().advance(0.3);
    tap(QStringLiteral("ApreQuiz_da_Svolgere"));
    app().frame();
    ASSERT_EQ(scene(), QStringLiteral("Quiz"));
    const HandOverSeen &seen = QuizStandIn::seen().first();
    EXPECT_EQ(seen.StrFiltroModalita, QStringLiteral(" ifnull(INDICE, '') = ''"));
    EXPECT_EQ(seen.StrIdArgomento, QStringList { QStringLiteral("DCOST") });
    // The questions of DCOST less the 4 that have a level, 1 once and 3 thrice.
    EXPECT_EQ(seen.NrDomandeQuiz, counts({ QStringLiteral("DCOST") })["quizNonEff"]);
    EXPECT_FALSE(seen.InSimulaEsame);
    EXPECT_FALSE(seen.ModalitaLettura);
    EXPECT_EQ(seen.Materie.size(), perSubject.size());
}

TEST_F(MenuScene, EveryActionOfTheSceneIsTheControllersAndEveryNameItUsesIsDeclared)
{
    launch();
    QStringList unknown;
    // A std::function, since the lambda has to call itself for the children. An item without an
    // action property gives an empty string and is passed over, but its children are still
    // visited.
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        const QString action = item->property("action").toString();
        if (!action.isEmpty() && !menu().hasAction(action))
            unknown.append(action);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(app().root().item());
    // Comparing lists instead of counting makes a failure print the names of the unknown actions.
    EXPECT_EQ(unknown, QStringList());

    // The controller finds its widgets by these names, so renaming one in the scene breaks the
    // menu at run time and not when it is built. The slash in MessageBox/Windows gives a path from
    // parent to child.
    for (const char *name : { "MainPanel",
                              "LabelBatteria",
                              "sfondo1",
                              "WindowPreQuiz",
                              "WindowPerArgomento",
                              "WindowStat",
                              "MessageBox",
                              "MessageBox/Windows",
                              "MessageBoxText",
                              "ButtonOk",
                              "ButtonAnnulla",
                              "IconaMsgBox",
                              "Clessidra",
                              "quizErrati",
                              "quizRipasso",
                              "quiz2Ripasso",
                              "quizEsatti",
                              "quizNonEff",
                              "quizTutti",
                              "quizPreferito",
                              "ArgomentoPreQuiz",
                              "AvvisoLettura",
                              "OggettoEscGiaFatteEsame",
                              "OggettoCheckStat",
                              "TestoTitoloPerArg",
                              "GridMateria",
                              "PrefabMateria",
                              "ContaGruppo",
                              "Selezionato",
                              "OggettoTutti",
                              "ButtonTutti",
                              "ButtonGruppo" })
        EXPECT_TRUE(w(QLatin1String(name))) << name;
    // Selezionato has to lie under the same parent as ContaGruppo, since it must also be found
    // from there.
    EXPECT_EQ(w(QStringLiteral("ContaGruppo")).parent().find(QStringLiteral("Selezionato")),
              w(QStringLiteral("Selezionato")));
    EXPECT_EQ(w(QStringLiteral("ButtonTutti")).parent(), w(QStringLiteral("OggettoTutti")));
    const Widget r = row(QStringLiteral("MAT"));
    for (const char *part : { "Button", "CheckBox", "Sfondo" })
        EXPECT_TRUE(r.find(QLatin1String(part))) << part;
    EXPECT_TRUE(r.child(0).child(0).hasPicture());
    EXPECT_EQ(r.child(0).text(), QStringLiteral("Matematica"));
    // The statistics code reaches these parts by position, 0 for the bar up to 5 for the
    // percentage, so adding or moving one shifts the others.
    EXPECT_EQ(r.child(2).childCount(), 6); // the statistics group's parts
    for (const quizmenu::HelpText &help : quizmenu::helpTexts)
        EXPECT_TRUE(menu().hasAction(QLatin1String(help.action))) << help.action;
}

TEST_F(MenuScene, ALongSubjectListIsBuiltAFewRowsPerFrameInTheListsOrder)
{
    // given: a battery of 65 subjects
    {
        core::Connection main = batteries::mainDb();
        // The ids and names are padded to two digits, so that order by text is also order by
        // number: M02 comes before M10, while M2 would come after it.
        for (int i = 0; i < 65; ++i)
            main.execute(QStringLiteral("INSERT INTO MATERIE_CONCORSI (id, name, id_materia, "
                                        "id_concorso, sel) VALUES (?, ?, ?, '9001', 0)"),
                         QStringLiteral("9001-%1").arg(i),
                         QStringLiteral("Materia %1").arg(i, 2, 10, QLatin1Char('0')),
                         QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')));
        core::Connection battery = batteries::batteryDb(QStringLiteral("9001"));
        // Leaves a battery file with a question in it, as the start treats a missing file as a
        // lost battery.
        batteries::addQuestion(battery, 1, QStringLiteral("M00"));
    }
    Preferenze::setString(Pref::Last_Id_Concorso, QStringLiteral("9001"));
    run = std::make_unique<SceneTester>();
    quizmenu::registerScene(run->registry());
    ASSERT_TRUE(run->load(QStringLiteral("MenuQuiz")));
    // The subjects are handed over in full before the first frame, however long the grid takes.
    ASSERT_EQ(g().Materie.size(), 65); // whole from the start

    QList<int> rowsAfterEachFrame;
    // The rows come in portions of 20 a frame: 20, 40, 60, then the last 5. The fifth frame shows
    // that nothing is added after the end.
    for (int i = 0; i < 5; ++i) {
        app().frame();
        rowsAfterEachFrame.append(w(QStringLiteral("GridMateria")).childCount());
    }
    EXPECT_EQ(rowsAfterEachFrame, (QList<int> { 20, 40, 60, 65, 65 }));
    QStringList rows;
    for (const Widget &r : w(QStringLiteral("GridMateria")).children())
        rows.append(r.name());
    // The portions must join up without a gap, a repeat or a change of order.
    EXPECT_EQ(rows, g().Materie);
    // More than 3900 in height, so the rows are stacked and not lying on top of each other.
    EXPECT_GT(w(QStringLiteral("GridMateria")).size().height(), 65 * 60); // laid out
}

TEST_F(MenuScene, ARunOfTheQuizScreenIsCountedWhenTheMenuComesBack)
{
    launch();
    registerScenes(run->registry()); // the real quiz screen in place of the stand-in
    tap(QStringLiteral("PerArgomento"));
    app().advance(0.3);
    tapRow(QStringLiteral("ITA"));
    app().advance(0.3);
    // ITA has no progress, so the label must show the whole subject. The number is kept to be
    // compared after the run.
    const int todo = text(QStringLiteral("quizNonEff")).toInt();
    ASSERT_EQ(todo, perSubject[QStringLiteral("ITA")]);
    tap(QStringLiteral("ApreQuiz_da_Svolgere"));
    app().frames(3);
    ASSERT_EQ(scene(), QStringLiteral("Quiz"));
    app().advance(0.5);

    // when: one answer, then back to the menu
    ASSERT_TRUE(app().tapAction(QStringLiteral("ButtonRisposta1")));
    app().advance(1.0);
    ASSERT_TRUE(app().tapAction(QStringLiteral("Back")));
    app().advance(0.5);
    // Leaving a run that is under way asks for a confirmation first.
    ASSERT_TRUE(app().tapAction(QStringLiteral("MessaggioOk")));
    // Waits frame by frame until the menu is back, with a limit of 120 frames, so a screen that
    // does not return fails the check below instead of hanging the test.
    for (int i = 0; i < 120 && scene() != QLatin1String("MenuQuiz"); ++i)
        app().frame();
    ASSERT_EQ(scene(), QStringLiteral("MenuQuiz"));
    app().frames(3);

    // then: a new visit counts again, and the answer is there
    EXPECT_FALSE(g().ModalitaLettura);
    tap(QStringLiteral("PerArgomento"));
    app().advance(0.3);
    tapRow(QStringLiteral("ITA"));
    // The menu was built anew, so it holds no earlier numbers and has to query the battery.
    EXPECT_EQ(text(QStringLiteral("quizNonEff")).toInt(), todo - 1);
    // The test does not know whether the first answer is right. A wrong one goes to quizErrati and
    // a right one to quizRipasso, so the sum is 1 in both cases.
    EXPECT_EQ(text(QStringLiteral("quizErrati")).toInt()
                  + text(QStringLiteral("quizRipasso")).toInt(),
              1);
}

TEST_F(MenuScene, APersonalBatteryOfEverySubjectShowsEveryIcon)
{
    // given: a personal battery of every subject offered, each from its competition
    const QString id = QStringLiteral("pers_tutte le materie");
    {
        core::Connection main = batteries::mainDb();
        // Copies each subject marked with sel = 1 along with the competition it comes from. The id
        // of the personal battery is bound to the first column.
        main.execute(QStringLiteral("INSERT INTO SCARICATI_MATERIE (id_concorso, id_materia, "
                                    "id_concorsoReale, name) SELECT ?, id_materia, id_concorso, "
                                    "name FROM MATERIE_CONCORSI WHERE sel = 1"),
                     id);
        batteries::registerBattery(id, QStringLiteral("Tutte le materie"));
        core::Connection battery = batteries::batteryDb(id);
        batteries::addQuestion(battery, 1, QStringLiteral("STO"));
    }
    // Counted from the same condition as the insert, so the expected number of rows follows the
    // sample data.
    const qsizetype offered = batteries::mainDb()
                                  .query<core::MATERIE_CONCORSI>(QStringLiteral(
                                      "SELECT id_materia FROM MATERIE_CONCORSI WHERE sel = 1"))
                                  .size();
    // Guards the test itself: with too few subjects the icons could not all turn up.
    ASSERT_GE(offered, 26);
    Preferenze::setString(Pref::Last_Id_Concorso, id);
    Preferenze::setString(Pref::Last_Des_Concorso, QStringLiteral("Tutte le materie"));
    launch();
    ASSERT_EQ(g().Materie.size(), offered);

    // then: every row carries the icon its name chooses, and every icon of the table shows
    QSet<QString> icons;
    for (const Widget &r : w(QStringLiteral("GridMateria")).children()) {
        // The icon is the first child of the subject's name, which is the first child of the row.
        const Widget icon = r.child(0).child(0);
        EXPECT_TRUE(icon.hasPicture()) << r.name().toStdString();
        const QString source = icon.item()->property("source").toString();
        // The row must show what the table gives for its visible name, so the choice depends on
        // the name and not on the id.
        EXPECT_EQ(source, quizmenu::iconResource(r.child(0).text())) << r.name().toStdString();
        icons.insert(source);
    }
    // The set leaves out repeats: at least 26 subjects share 16 icons. A new icon in the table
    // needs a subject that uses it and a new number here.
    EXPECT_EQ(icons.size(), 16);
    tap(QStringLiteral("PerArgomento"));
    app().advance(0.3);
    for (int page = 0; page < 4; ++page) {
        // Scrolls by 420 a page, to 0, 420, 840 and 1260, so that rows further down also get into
        // a picture and under the text check.
        w(QStringLiteral("ScrollMateria")).item()->setProperty("offset", page * 420);
        shot(QStringLiteral("icone_%1").arg(page + 1));
        expectAllTextsFit("icons");
    }
}
