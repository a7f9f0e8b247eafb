// The statistics window of the quiz menu offscreen on the virtual clock, over real battery
// files (the real content's battery, simulations stored by the quiz screen's own writer),
// tapped through the window; screenshots at three screen sizes.
#include "QuizMenuScene.h"
#include "TextFit.h"
#include "presentation/NumberText.h"
#include "presentation/PieGraph.h"
#include "presentation/PieIstoGraph.h"
#include "quiz/end/ExamRecord.h"
#include "quizmenu/Counters.h"
#include "quizmenu/StatFigures.h"
#include "quizmenu/SubjectFigures.h"

#include <QDateTime>

using core::Preferenze;
using engine::RecordingAudio;
using engine::Widget;
namespace Pref = core::Pref;
using Kind = RecordingAudio::Event::Kind;

namespace {

const QString vigili = QStringLiteral("1011");
const QString vigiliTitolo = QStringLiteral("Concorso pubblico per Vigile del fuoco 2022");

// The levels a few practice runs leave, per subject: wrong, right once, twice, three times.
struct Progress {
    const char *materia;
    int wrong, once, twice, thrice;
};
// Summed over the subjects this makes 4 wrong, 3 right once, 3 twice and 4 three times: 14
// questions done, 10 of them right. The expected figures of many tests below rest on these sums,
// so a change here must be carried into them.
const Progress practice[] = {
    { "MAT", 3, 2, 1, 1 },
    { "FIS", 1, 0, 2, 0 },
    { "DCOST", 0, 1, 0, 3 },
};

// An exam as the quiz screen ends it.
struct Exam {
    int day; // of March 2024
    // The wrong answers are not stored apart: they are answered minus right. The first exam has 18
    // - 12 = 6 wrong and 2 of its 20 questions left blank.
    int questions, answered, right;
    const char *tempo;
};
// Together these give 44 right of 57 answered, which the tests expect as 77% for MAT. The three
// times add up to 36 minutes, so their mean is 12:00.
const Exam threeExams[] = {
    { 1, 20, 18, 12, "14:05" },
    { 8, 20, 20, 15, "11:40" },
    { 15, 20, 19, 17, "10:15" },
};
// Points per right answer: 12, 15 and 17 right give 3, 3.75 and 4.25, the scores expected over the
// columns. All three are exact in binary, so no rounding enters the comparison.
constexpr float puntiQuiz = 0.25f;

// Fixture for the statistics window. A test prepares the battery through practise, storeExams or
// bigBattery, launches the scene, opens the window and then compares texts, wedges, bars and
// recorded sounds with the numbers it stored.
class StatScene : public QuizMenuScene {
protected:
    void SetUp() override
    {
        QuizMenuScene::SetUp();
        currentBattery(vigili, vigiliTitolo);
        // The expected figures are taken from the number of questions per subject and not from a
        // fixed total, so they follow the content when it grows.
        total = 0;
        for (const int n : std::as_const(perSubject))
            total += n;
    }

    void practise()
    {
        core::Connection db = batteries::batteryDb(vigili);
        for (const Progress &p : practice) {
            const QList<int> ids = batteries::questionIds(db, QLatin1String(p.materia));
            // One position runs through the ids of a subject across all four calls of mark, so no
            // question gets two levels. For MAT the first 3 ids become wrong, the next 2 right
            // once, then 1 twice and 1 three times. A subject needs at least as many questions as
            // its row asks for.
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
        }
    }
    // Stores exams through the quiz screen's record, as the end of an exam does.
    void storeExams(const QList<Exam> &exams)
    {
        const batteries::StateForOpening state;
        for (const Exam &e : exams) {
            quiz::end::RunCounts run;
            run.NrDomandeQuiz = e.questions;
            run.contaRisposte = e.answered;
            run.contaRisposteEsatte = e.right;
            run.PuntiQuiz = puntiQuiz;
            run.InSimulaEsame = true;
            // every answer of the exam in MAT, the sixth subject of the list
            run.esattiPerMat = { 0, 0, 0, 0, 0, e.right, 0 };
            // Same order of subjects as the list above it. Right and answered must stand in the
            // same slot, because the per-subject exam percentage is worked out from the pair.
            run.fattiPerMat = { 0, 0, 0, 0, 0, e.answered, 0 };
            // Each exam gets its own day, so the three rows have different moments and a definite
            // order from oldest to newest.
            const QDateTime moment(QDate(2024, 3, e.day), QTime(9, 30));
            quiz::end::registraEsame(vigili,
                                     quiz::end::rigaEsame(run, QLatin1String(e.tempo), moment));
        }
        // The number shown in TestoSchede is read from this preference and not counted from the
        // table, so it is set here to agree with the stored rows.
        Preferenze::setInt(Pref::SimulazioniEseguite, int(exams.size()), vigili);
    }

    // 2,000 questions: 400 right once, 3 wrong, the rest never answered.
    void bigBattery()
    {
        // Replaces all questions of the battery inside one transaction; without it each of the
        // 2000 inserts would be committed by itself. Ids 1 to 400 become right once, 401 to 403
        // wrong, and the rest keep no level.
        core::Connection db = batteries::batteryDb(vigili);
        db.executeScript(QStringLiteral("BEGIN; DELETE FROM RISPOSTE;"));
        for (int i = 1; i <= 2000; ++i)
            batteries::addQuestion(db, i, QStringLiteral("MAT"),
                                   i <= 400       ? std::optional<int>(-1)
                                       : i <= 403 ? std::optional<int>(-2)
                                                  : std::nullopt);
        // Other connections see the new questions only after this commit, so it has to come before
        // the window reads the battery.
        db.executeScript(QStringLiteral("COMMIT"));
    }

    presentation::PieGraph &pie()
    {
        auto *found = w(QStringLiteral("Grafico_Q_Svolti")).as<presentation::PieGraph>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Slots 0 to 9 run from the oldest simulation shown to the newest. Child 0 holds the column
    // with its two bars and child 2 the score text, which is active just in filled slots. Child 1
    // is expected to be inactive in filled and empty slots alike.
    Widget slot(int j) { return w(QStringLiteral("Grafico_Media_Quiz")).child(j); }
    presentation::PieIstoGraph *column(int j)
    {
        return slot(j).child(0).as<presentation::PieIstoGraph>();
    }
    // The fill is over when its last sound, SuonoOK an octave up, has played.
    bool fillOver()
    {
        // Looks through everything recorded so far, so a fill that ended earlier still counts. To
        // wait for a second fill in the same run, clear the recorded sounds first.
        for (const RecordingAudio::Event &e : app().audio().events())
            if (e.kind == Kind::Play && e.clip == g().SuonoOK && e.pitch == 2)
                return true;
        return false;
    }
    // Runs frames until the fill is over; the virtual time it took.
    double waitForTheFill(double limit = 8)
    {
        // The time is virtual and moves with the frames run here, so the result does not depend on
        // the speed of the machine. The limit ends the loop if the closing sound never comes, and
        // the check after it then fails.
        const double begin = now();
        while (!fillOver() && now() - begin < limit)
            app().frame();
        EXPECT_TRUE(fillOver()) << "the fill did not end";
        return now() - begin;
    }
    // The sounds of the screen's own audio source (the charts'), in order.
    QList<RecordingAudio::Event> chartSounds()
    {
        // The source is recognised by the first coin tap: its channel is taken, and from then on
        // every event of that channel is kept, stops included. Before the first tap the list is
        // empty, which the tests use to show that no fill has begun.
        int channel = -1;
        QList<RecordingAudio::Event> list;
        for (const RecordingAudio::Event &e : app().audio().events()) {
            if (channel < 0 && e.kind == Kind::Play && e.clip == g().SuonoCoinTap)
                channel = e.channel;
            if (channel >= 0 && e.channel == channel)
                list.append(e);
        }
        return list;
    }
    void expectAllTextsFit(const char *where)
    {
        // The check starts at the root item, so it covers whatever lies on the screen, an open
        // message box included, and not just the statistics window. An empty list means every text
        // fits.
        app().frames(2);
        app().screenshot();
        EXPECT_EQ(textsThatDoNotFit(app().root().item()), QStringList()) << where;
    }
    void expectLabels(const std::map<QString, QString> &want)
    {
        for (const auto &[label, value] : want)
            EXPECT_EQ(text(label), value) << label.toStdString();
    }
    // The values stand in the order right once, twice, three times, wrong, to do. Each wedge fills
    // its share of the sum and is turned by the shares before it: with 400, 0, 0, 4, 1597 the
    // second wedge starts at 400 / 2001 of 360, about 72 degrees. The values must not all be zero,
    // since they are divided by their sum.
    void expectPie(const QList<double> &values)
    {
        EXPECT_EQ(pie().values(), values);
        const QList<QQuickItem *> wedges = pie().parts();
        ASSERT_EQ(wedges.size(), 5);
        double sum = 0;
        for (double v : values)
            sum += v;
        double angle = 0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(Widget(wedges[i]).fillAmount(), values[i] / sum, 1e-9) << i;
            EXPECT_NEAR(wedges[i]->rotation(), angle, 1e-9) << i;
            angle += values[i] / sum * 360;
        }
    }
    // An empty slot keeps its place in the row of ten but shows no score and two bars of zero
    // fill. Pass the number of stored simulations to check the rest, or 0 when there are none.
    void expectEmptySlots(int from)
    {
        for (int j = from; j < 10; ++j) {
            EXPECT_FALSE(slot(j).child(2).isActive()) << j;
            EXPECT_FALSE(slot(j).child(1).isActive()) << j;
            for (QQuickItem *bar : column(j)->parts())
                EXPECT_EQ(Widget(bar).fillAmount(), 0.0) << j;
        }
    }

    int total = 0;
};

} // namespace

// Without answers or exams the figures still have texts, "0" and "0:00", and the pie is one full
// wedge of questions to do. Opening the window plays its own sound and nothing else before the
// fill starts.
TEST_F(StatScene, AFreshBatteryShowsEverythingToDoAndNoSimulation)
{
    launch();
    tap(QStringLiteral("Stat"));
    EXPECT_TRUE(shown(QStringLiteral("WindowStat")));
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoApreFinestra });
    waitForTheFill();

    expectPie({ 0, 0, 0, 0, double(total) });
    expectLabels({ { "TestoCorretti", "0" },
                   { "TestoCorrVerif", "0" },
                   { "TestoCorrVerif2", "0" },
                   { "TestoSbagliati", "0" },
                   { "TestoDaFare", QString::number(total) },
                   { "TestoNumeroSvolto", "0" },
                   { "TestoPercSvolto", "0" },
                   { "TestoPercCorretto", "0" },
                   { "TestoSchede", "0" },
                   { "TestoMediaPunti", "0" },
                   { "TestoMediaEsatti", "0" },
                   { "TestoMediaTempo", "0:00" } });
    EXPECT_TRUE(shown(QStringLiteral("Leggenda")));
    expectEmptySlots(0);
    shot(QStringLiteral("stat_fresh"));
    expectAllTextsFit("fresh battery");
}

// Runs the same checks at each screen size; the size reaches launch through GetParam.
class StatSizes : public StatScene, public ::testing::WithParamInterface<QSize> { };

TEST_P(StatSizes, AfterPracticeAndThreeExamsThePieAndTheBarsMatchTheNumbers)
{
    practise();
    storeExams({ std::begin(threeExams), std::end(threeExams) });
    const QSize size = GetParam();
    launch(QStringLiteral("MenuQuiz"), size);
    tap(QStringLiteral("Stat"));
    waitForTheFill();

    // 3 right once, 3 twice, 4 three times, 4 wrong, the rest to do
    expectPie({ 3, 3, 4, 4, double(total - 14) });
    // Percentages are cut while averages are rounded: 10 of 14 is 71.4 and reads 71, but 44 right
    // answers over 3 exams is 14.67 and reads 15. The points average 11 / 3 and keep two decimals,
    // 3,67.
    expectLabels({ { "TestoCorretti", "3" },
                   { "TestoCorrVerif", "3" },
                   { "TestoCorrVerif2", "4" },
                   { "TestoSbagliati", "4" },
                   { "TestoDaFare", QString::number(total - 14) },
                   { "TestoNumeroSvolto", "14" },
                   { "TestoPercSvolto", QString::number(14 * 100 / total) },
                   { "TestoPercCorretto", "71" }, // 10 of 14
                   { "TestoSchede", "3" },
                   // (3 + 3.75 + 4.25) / 3, (12 + 15 + 17) / 3, (14:05 + 11:40 + 10:15) / 3
                   { "TestoMediaPunti", "3,67" },
                   { "TestoMediaEsatti", "15" },
                   { "TestoMediaTempo", "12:00" } });
    const char *scores[] = { "3", "3,75", "4,25" };
    for (int j = 0; j < 3; ++j) {
        const Exam &e = threeExams[j];
        EXPECT_TRUE(slot(j).child(2).isActive()) << j;
        EXPECT_FALSE(slot(j).child(1).isActive()) << j;
        EXPECT_EQ(slot(j).child(2).text(), QLatin1String(scores[j]));
        const QList<QQuickItem *> bars = column(j)->parts();
        ASSERT_EQ(bars.size(), 2);
        // Both bars are measured against the questions asked, not those answered. The first exam
        // fills 12 / 20 = 0.6 and 6 / 20 = 0.3, and the missing tenth is its 2 blank questions.
        EXPECT_NEAR(Widget(bars[0]).fillAmount(), double(e.right) / e.questions, 1e-9) << j;
        EXPECT_NEAR(Widget(bars[1]).fillAmount(), double(e.answered - e.right) / e.questions, 1e-9)
            << j;
        // the wrong answers stand on the right ones
        EXPECT_NEAR(bars[1]->y(), -double(e.right) / e.questions * bars[0]->height(), 1e-9);
        EXPECT_EQ(Widget(bars[0]).child(0).text(), QString::number(e.right)); // below the bar
        EXPECT_EQ(Widget(bars[1]).child(0).text(), QString());
    }
    expectEmptySlots(3);
    EXPECT_TRUE(shown(QStringLiteral("Leggenda"))); // room for it beside three bars

    shot(QStringLiteral("stat_%1x%2").arg(size.width()).arg(size.height()));
    expectAllTextsFit("after three exams");
}

INSTANTIATE_TEST_SUITE_P(Screens, StatSizes,
                         ::testing::Values(QSize(405, 720), QSize(360, 780), QSize(768, 1024)),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size is written as "405x720".
                             return std::to_string(info.param.width()) + "x"
                                 + std::to_string(info.param.height());
                         });

TEST_F(StatScene, TheFillWaitsForTheWindowThenCountsEachLevelUpWithItsSounds)
{
    practise();
    storeExams({ std::begin(threeExams), std::end(threeExams) });
    launch();
    tap(QStringLiteral("Stat"));
    // Still inside the wait that comes before the fill: the window is open, the figures are at
    // zero and the charts have made no sound. At 0.95 s, in a later test, the counting has begun.
    app().advance(0.85);
    EXPECT_EQ(text(QStringLiteral("TestoNumeroSvolto")), QStringLiteral("0"));
    EXPECT_TRUE(chartSounds().isEmpty());

    // The counts climb one after the other: right once to 3, then twice, three times, wrong.
    QStringList seen;
    // A state is noted only when one of the four texts has changed since the frame before. A
    // skipped number, or two levels counting at once, would therefore give a different list from
    // the expected one.
    while (!fillOver() && now() < 6) {
        app().frame();
        const QString shownNow = text(QStringLiteral("TestoCorretti")) + QLatin1Char('/')
            + text(QStringLiteral("TestoCorrVerif")) + QLatin1Char('/')
            + text(QStringLiteral("TestoCorrVerif2")) + QLatin1Char('/')
            + text(QStringLiteral("TestoSbagliati"));
        if (seen.isEmpty() || seen.last() != shownNow)
            seen.append(shownNow);
    }
    // Fifteen states: the start and then 3 + 3 + 4 + 4 single steps. With so few questions the
    // step is 1, so each number is seen.
    EXPECT_EQ(seen,
              (QStringList { "0/0/0/0", "1/0/0/0", "2/0/0/0", "3/0/0/0", "3/1/0/0", "3/2/0/0",
                             "3/3/0/0", "3/3/1/0", "3/3/2/0", "3/3/3/0", "3/3/4/0", "3/3/4/1",
                             "3/3/4/2", "3/3/4/3", "3/3/4/4" }));

    // The coin taps loop up high while counting; one low tap per simulation; OK to end.
    QList<std::tuple<QString, double, bool>> heard;
    for (const RecordingAudio::Event &e : chartSounds())
        if (e.kind == Kind::Play)
            heard.append({ e.clip, e.pitch, e.loop });
    // One looping tap covers the counting of all four levels; it is not started again for each.
    // The three single taps belong to the three stored exams.
    EXPECT_EQ(heard,
              (QList<std::tuple<QString, double, bool>> { { g().SuonoCoinTap, 4, true },
                                                          { g().SuonoCoinTap, 1, false },
                                                          { g().SuonoCoinTap, 1, false },
                                                          { g().SuonoCoinTap, 1, false },
                                                          { g().SuonoOK, 2, false } }));
}

TEST_F(StatScene, EveryCountFinishesInTheSameShortTimeAndASmallLevelIsDrawnBigger)
{
    // given: 2,000 questions, 400 right once, 3 wrong, 1,597 never answered
    bigBattery();
    launch();
    tap(QStringLiteral("Stat"));
    app().advance(0.85);

    QList<int> climb;
    while (!fillOver() && now() < 6) {
        app().frame();
        const int n = text(QStringLiteral("TestoCorretti")).toInt();
        if (climb.isEmpty() || climb.last() != n)
            climb.append(n);
        // 201 is one of the values passed through, being 1 + 20 × 10, so the picture shows the pie
        // in the middle of its climb.
        if (n == 201)
            app().screenshot(QStringLiteral("quizmenu_stat_counting.png"));
    }
    // 0, then 1, 11, 21, … 391, then 400
    ASSERT_EQ(climb.size(), 42);
    EXPECT_EQ(climb[1], 1);
    EXPECT_EQ(climb[2], 11);
    // Index 0 is the zero before the count, so index 40 holds the fortieth counted value, 1 + 39 ×
    // 10. The exact 400 follows as a step of its own, which makes the 42 entries.
    EXPECT_EQ(climb[40], 391);
    EXPECT_EQ(climb.last(), 400);
    // The wrong level, 3 of 2,000, is drawn at 4 and told as 3.
    EXPECT_EQ(pie().values()[3], 4.0);
    EXPECT_EQ(text(QStringLiteral("TestoSbagliati")), QStringLiteral("3"));
    EXPECT_EQ(text(QStringLiteral("TestoDaFare")), QStringLiteral("1597"));
    // The percentages come from the true counts, not from the enlarged wedge: 403 of 2000 done is
    // 20.15, and 400 right of 403 is 99.25, both cut to whole numbers.
    EXPECT_EQ(text(QStringLiteral("TestoPercSvolto")), QStringLiteral("20"));
    EXPECT_EQ(text(QStringLiteral("TestoPercCorretto")), QStringLiteral("99"));

    // given: 2,000 wrong and nothing right, which once took 2,000 frames
    batteries::batteryDb(vigili).execute(QStringLiteral("UPDATE RISPOSTE SET indice = -2"));
    // The change made in the database reaches the window when it is opened again, so it is closed
    // first and given time to finish closing.
    tap(QStringLiteral("BackStat"));
    app().advance(0.6);
    tap(QStringLiteral("Stat"));
    // The closing sound of the first fill is still recorded; without clearing it the wait below
    // would end at once and measure nothing.
    app().audio().clear();
    const double took = waitForTheFill();
    EXPECT_LT(took, 0.9 + 45.0 / 60); // the wait, then at most forty frames of counting
    EXPECT_EQ(text(QStringLiteral("TestoSbagliati")), QStringLiteral("2000"));
    expectPie({ 0, 0, 0, 2000, 0 });
}

TEST_F(StatScene, TwelveStoredSimulationsShowTheNewestTenWithoutTheLegend)
{
    // given: twelve rows (the table keeps about ten; a row of an older moment may stay)
    {
        core::Connection db = batteries::batteryDb(vigili);
        // The k-th row has k right answers of 40, k × 0.5 points and k minutes, so a score, a bar
        // or an average tells which rows were used.
        for (int k = 1; k <= 12; ++k)
            db.execute(QStringLiteral("insert into STATISTICHE (inviato, data, domande, esatte, "
                                      "esame, tempo, puntiXGruppi, svolti, punti) values "
                                      "(0, ?, 40, ?, 1, ?, '', 40, ?)"),
                       QStringLiteral(" 2024/04/%1 08:00:00").arg(k, 2, 10, QLatin1Char('0')), k,
                       QStringLiteral("%1:00").arg(k, 2, 10, QLatin1Char('0')), k * 0.5);
    }
    launch();
    tap(QStringLiteral("Stat"));
    waitForTheFill();

    // The legend shares its place with the columns: it is shown beside three bars, and ten leave
    // no room for it.
    EXPECT_FALSE(shown(QStringLiteral("Leggenda")));
    for (int j = 0; j < 10; ++j) {
        // Slot 0 must hold the third row, because the two oldest fall away, and slot 9 the
        // twelfth. Taking the first ten rows or reversing the order would fail here.
        const int k = j + 3; // the 3rd to the 12th
        EXPECT_EQ(slot(j).child(2).text(), presentation::decimalText(k * 0.5)) << j;
        EXPECT_NEAR(Widget(column(j)->parts()[0]).fillAmount(), k / 40.0, 1e-9) << j;
    }
    // the averages of those ten: 3 … 12 right, 1.5 … 6 points, 3 … 12 minutes
    expectLabels({ { "TestoMediaEsatti", "8" }, // 7.5, to the even
                   { "TestoMediaPunti", "3,75" },
                   { "TestoMediaTempo", "7:30" } });
    shot(QStringLiteral("stat_twelve"));
    expectAllTextsFit("twelve simulations");
}

TEST_F(StatScene, ClosingClearsTheWindowAndEndsAFillInProgressWithItsSound)
{
    bigBattery();
    storeExams({ std::begin(threeExams), std::end(threeExams) });
    launch();
    tap(QStringLiteral("Stat"));
    app().advance(0.95); // counting the 400, the coin taps looping
    ASSERT_FALSE(chartSounds().isEmpty());
    tap(QStringLiteral("BackStat"));
    app().advance(0.55);

    EXPECT_FALSE(shown(QStringLiteral("WindowStat")));
    // Closing has to stop the looping coin tap itself, because the fill that would have ended it
    // no longer runs. The last event of the channel is therefore a stop, and the closing sound of
    // a complete fill is absent.
    EXPECT_EQ(chartSounds().last().kind, Kind::Stop);
    EXPECT_FALSE(fillOver());
    // The number of events is compared after three more seconds, longer than a whole fill takes,
    // so a fill still running behind the closed window would be noticed.
    const qsizetype heard = chartSounds().size();
    app().advance(3);
    EXPECT_EQ(chartSounds().size(), heard); // the fill went no further
    EXPECT_FALSE(fillOver());
    // A cleared pie holds a single question to do, which draws one full wedge. This is a resting
    // state and not a count; a battery without answers shows its real total there instead.
    expectPie({ 0, 0, 0, 0, 1 });
    for (const char *label : { "TestoCorretti", "TestoCorrVerif", "TestoCorrVerif2",
                               "TestoSbagliati", "TestoNumeroSvolto", "TestoSchede" })
        EXPECT_EQ(text(QLatin1String(label)), QStringLiteral("0")) << label;
    EXPECT_EQ(text(QStringLiteral("TestoMediaTempo")), QStringLiteral("0:00"));
    expectEmptySlots(0);

    // Opened again, it fills again whole.
    tap(QStringLiteral("Stat"));
    waitForTheFill();
    // The 3 wrong answers are drawn as 4, the smallest visible size for 2000 questions, while the
    // 1597 to do are left as they are. The pie thus adds up to 2001. The interrupted fill played
    // no closing sound, so the wait needed no clearing.
    expectPie({ 400, 0, 0, 4, 1597 });
    EXPECT_EQ(slot(2).child(2).text(), QStringLiteral("4,25"));
}

TEST_F(StatScene, WithNoCurrentBatteryEveryFigureIsZeroAndThePieEmpty)
{
    Preferenze::setString(Pref::Last_Id_Concorso, QString());
    Preferenze::setString(Pref::Last_Des_Concorso, QString());
    // The flag is set before the scene starts, so the window opens by itself without a tap in the
    // menu.
    launchWith([&] { g().ApreStatistica = true; });
    EXPECT_TRUE(shown(QStringLiteral("WindowStat")));
    waitForTheFill();
    expectLabels(
        { { "TestoDaFare", "0" }, { "TestoPercSvolto", "0" }, { "TestoPercCorretto", "0" } });
    // The wedges are checked directly, because with every value at zero expectPie would divide by
    // a sum of zero. Each must be empty, and the missing battery must not bring up a message.
    for (QQuickItem *wedge : pie().parts())
        EXPECT_EQ(Widget(wedge).fillAmount(), 0.0);
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));
    shot(QStringLiteral("stat_no_battery"));
}

TEST_F(StatScene, TheResetAsksTwiceTheSecondTimeInRedThenEmptiesTheBattery)
{
    practise();
    storeExams({ std::begin(threeExams), std::end(threeExams) });
    {
        // Five questions are marked as favourites, to show later that the reset clears answers and
        // leaves this mark alone. The block closes the connection before the application starts.
        core::Connection db = batteries::batteryDb(vigili);
        db.execute(QStringLiteral("UPDATE RISPOSTE SET preferito = 1 WHERE _id IN "
                                  "(SELECT _id FROM RISPOSTE ORDER BY _id LIMIT 5)"));
    }
    // These counters start above zero so that finding them at zero after the reset proves that
    // they were cleared.
    Preferenze::setInt(Pref::SchedeEsame, 3, vigili);
    Preferenze::setInt(Pref::SchedePro, 4, vigili);
    launch();
    // The pre-quiz counters of this visit are counted before the reset.
    tap(QStringLiteral("TuttiQuiz"));
    EXPECT_EQ(text(QStringLiteral("quizErrati")), QStringLiteral("4"));
    tap(QStringLiteral("BackPreQuiz"));
    app().advance(0.6);
    tap(QStringLiteral("Stat"));
    waitForTheFill();
    app().audio().clear();

    // the first confirmation
    tap(QStringLiteral("resetStat"));
    // TipoMsgBox records which question the box is asking, and so what its OK means: "resetStat"
    // leads to the second confirmation, "resetStat2" carries out the reset.
    EXPECT_EQ(menu().messageBox().TipoMsgBox, QStringLiteral("resetStat"));
    EXPECT_EQ(text(QStringLiteral("MessageBoxText")),
              QStringLiteral("ATTENZIONE!\n\nPer la batteria selezionata sarà resettato il "
                             "database\n\n1) tutte le risposte ai quiz saranno annullate\n\n2) "
                             "tutti i dati statistici saranno azzerati\n\n Confermare?"));
    EXPECT_TRUE(shown(QStringLiteral("ButtonAnnulla")));
    EXPECT_EQ(w(QStringLiteral("ButtonAnnulla")).color(), QColor::fromRgbF(1, 1, 1, 1));
    EXPECT_EQ(sounds().last(), g().SuonoErrore);
    app().advance(0.3);
    shot(QStringLiteral("stat_reset_1"));
    expectAllTextsFit("first confirmation");

    // the second, in red
    tap(QStringLiteral("ButtonOk"));
    // The first box has to be gone before the second appears: nothing is shown at 0.65 s, and the
    // new box is there by 0.75 s.
    app().advance(0.65);
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));
    app().advance(0.1);
    EXPECT_TRUE(shown(QStringLiteral("MessageBox")));
    EXPECT_EQ(menu().messageBox().TipoMsgBox, QStringLiteral("resetStat2"));
    EXPECT_EQ(text(QStringLiteral("MessageBoxText")),
              QStringLiteral("CONFERMARE IL RESET DEI DATI?"));
    EXPECT_EQ(w(QStringLiteral("Windows")).color(), QColor::fromRgbF(0.8, 0, 0, 1));
    EXPECT_EQ(w(QStringLiteral("ButtonAnnulla")).color(), QColor::fromRgbF(1, 1, 1, 1));
    EXPECT_EQ(sounds().last(), g().SuonoErrore);
    app().advance(0.3);
    shot(QStringLiteral("stat_reset_2"));
    expectAllTextsFit("second confirmation");
    app().audio().clear();

    // when: OK, twice in a row (a double tap), then the reset button while it runs
    tap(QStringLiteral("ButtonOk"));
    // The second OK goes straight to the scene's handler instead of through the button, so the
    // handler itself must ignore a repeat, even if the button can no longer be tapped.
    ASSERT_TRUE(app().engine().scenes().invoke(QStringLiteral("MessaggioOk")));
    app().frames(3);
    tap(QStringLiteral("resetStat"));

    // then: one reset
    EXPECT_EQ(sounds().count(g().SuonoChiudeScena), 1);
    EXPECT_EQ(sounds().count(g().SuonoApreFinestra), 1); // the window opened again, once
    EXPECT_FALSE(shown(QStringLiteral("Clessidra")));
    {
        core::Connection db = batteries::batteryDb(vigili);
        // An empty filter counts the whole battery. All questions are back to not done and the
        // simulations are gone, but the five favourites remain.
        const quizmenu::Counts counts = quizmenu::countQuestions(db, {});
        EXPECT_EQ(counts.quizNonEff, total);
        EXPECT_EQ(counts.quizPreferito, 5); // the favourites stay
        EXPECT_TRUE(quizmenu::stat::shownSimulations(db).isEmpty());
    }
    EXPECT_EQ(Preferenze::getInt(Pref::SimulazioniEseguite, vigili), 0);
    EXPECT_EQ(Preferenze::getInt(Pref::SchedeEsame, vigili), 0);
    EXPECT_EQ(Preferenze::getInt(Pref::SchedePro, vigili), 0);
    EXPECT_EQ(Preferenze::getInt(Pref::RstStatEff, vigili), 1);
    // cleared at once, nothing of before left on screen
    expectPie({ 0, 0, 0, 0, 1 });
    EXPECT_EQ(text(QStringLiteral("TestoCorrVerif2")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("TestoNumeroSvolto")), QStringLiteral("0"));
    expectEmptySlots(0);

    // the message, 0.6 s later, with OK alone
    app().advance(0.65);
    EXPECT_TRUE(shown(QStringLiteral("MessageBox")));
    EXPECT_EQ(text(QStringLiteral("MessageBoxText")),
              QStringLiteral("I Quiz e le statistiche sono state resettate con successo"));
    EXPECT_FALSE(shown(QStringLiteral("ButtonAnnulla")));
    // No confirmation is pending any more, and the red of the second question has been taken back,
    // so the next message box does not inherit it.
    EXPECT_EQ(menu().messageBox().TipoMsgBox, QString());
    EXPECT_EQ(w(QStringLiteral("Windows")).color(), QColor::fromRgbF(1, 1, 1, 1));
    EXPECT_TRUE(sounds().contains(g().SuonoOK));
    app().advance(0.3);
    shot(QStringLiteral("stat_reset_done"));
    tap(QStringLiteral("ButtonOk"));
    app().advance(0.6);

    // The window refilled from the emptied battery.
    waitForTheFill();
    expectPie({ 0, 0, 0, 0, double(total) });
    expectLabels({ { "TestoDaFare", QString::number(total) },
                   { "TestoSchede", "0" },
                   { "TestoMediaPunti", "0" },
                   { "TestoMediaTempo", "0:00" } });
    EXPECT_TRUE(shown(QStringLiteral("Leggenda")));
    shot(QStringLiteral("stat_after_reset"));

    // The pre-quiz window counts again.
    tap(QStringLiteral("BackStat"));
    app().advance(0.6);
    // This window had already counted its questions before the reset. It must count them afresh
    // now: showing the earlier figures would leave 4 wrong answers on screen.
    tap(QStringLiteral("TuttiQuiz"));
    EXPECT_EQ(text(QStringLiteral("quizErrati")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("quizNonEff")), QString::number(total));
    EXPECT_EQ(text(QStringLiteral("quizPreferito")), QStringLiteral("5"));
}

TEST_F(StatScene, CancelAtEitherConfirmationChangesNothing)
{
    // One round cancels at the first question, the other at the second. Each round prepares the
    // same data and launches again, so the expected numbers are the same for both.
    for (const int cancelAt : { 1, 2 }) {
        practise();
        storeExams({ std::begin(threeExams), std::end(threeExams) });
        launch();
        tap(QStringLiteral("Stat"));
        waitForTheFill();
        tap(QStringLiteral("resetStat"));
        app().advance(0.3);
        if (cancelAt == 2) {
            tap(QStringLiteral("ButtonOk"));
            app().advance(0.8);
            ASSERT_EQ(menu().messageBox().TipoMsgBox, QStringLiteral("resetStat2"));
        }
        tap(QStringLiteral("ButtonAnnulla"));
        EXPECT_EQ(menu().messageBox().TipoMsgBox, QString()) << cancelAt;
        app().advance(0.55);
        EXPECT_FALSE(shown(QStringLiteral("MessageBox"))) << cancelAt;
        // Cancelling also puts the colours back: the window white again after the red of the
        // second question, and the cancel button black with white text instead of the white used
        // by the confirmations.
        EXPECT_EQ(w(QStringLiteral("Windows")).color(), QColor::fromRgbF(1, 1, 1, 1));
        EXPECT_EQ(w(QStringLiteral("ButtonAnnulla")).color(), QColor::fromRgbF(0, 0, 0, 1));
        EXPECT_EQ(w(QStringLiteral("ButtonAnnulla")).textColor(), QColor(Qt::white));
        core::Connection db = batteries::batteryDb(vigili);
        EXPECT_EQ(quizmenu::countQuestions(db, {}).quizErrati, 4) << cancelAt;
        EXPECT_EQ(quizmenu::stat::shownSimulations(db).size(), 3) << cancelAt;
        EXPECT_EQ(Preferenze::getInt(Pref::SimulazioniEseguite, vigili), 3) << cancelAt;
        EXPECT_EQ(text(QStringLiteral("TestoSbagliati")), QStringLiteral("4")) << cancelAt;
        // back to the levels of before for the next case
        db.execute(QStringLiteral("UPDATE RISPOSTE SET indice = NULL"));
        // The next round expects exactly three simulations again, so those of this round are
        // removed along with the levels.
        db.execute(QStringLiteral("DELETE FROM STATISTICHE"));
    }
}

TEST_F(StatScene, ThePerSubjectFiguresOpenFromTheWindowWhichComesBackAsItWas)
{
    practise();
    storeExams({ std::begin(threeExams), std::end(threeExams) });
    launch();
    tap(QStringLiteral("Stat"));
    waitForTheFill();
    app().audio().clear();

    tap(QStringLiteral("StatDettaglio"));
    EXPECT_TRUE(shown(QStringLiteral("WindowPerArgomento")));
    EXPECT_EQ(text(QStringLiteral("TestoTitoloPerArg")),
              QStringLiteral("Statistiche per argomento"));
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoApreFinestra });
    EXPECT_TRUE(menu().topics().StatDettAperto);
    EXPECT_TRUE(shown(QStringLiteral("Clessidra")));
    // the selection parts hidden, the statistics parts shown
    EXPECT_FALSE(shown(QStringLiteral("OggettoTutti")));
    EXPECT_FALSE(shown(QStringLiteral("ContaGruppo")));
    // In a subject's row child 1 shows the share of right answers in exams. Child 2 groups the
    // practice figures: the bar, then right, wrong, number of questions and percentage at
    // positions 2 to 5.
    const Widget mat = row(QStringLiteral("MAT"));
    EXPECT_FALSE(mat.find(QStringLiteral("CheckBox")).isActiveInHierarchy());
    EXPECT_TRUE(mat.child(1).isActive());
    EXPECT_TRUE(mat.child(2).isActive());
    EXPECT_TRUE(mat.child(2).child(5).isActive());

    app().advance(0.6);
    // One frame per subject and one more is all the rows get to fill; after that the hourglass
    // must be gone. Tests that read a row need this wait after the window has opened.
    app().frames(int(perSubject.size()) + 1);
    EXPECT_FALSE(shown(QStringLiteral("Clessidra")));
    EXPECT_FALSE(shown(QStringLiteral("WindowStat"))); // hidden under it, still filled
    // MAT: 4 right (once, twice, three times), 3 wrong of 7; 44 of 57 in the three exams
    const int n = perSubject[QStringLiteral("MAT")];
    const Widget group = mat.child(2);
    EXPECT_EQ(group.child(2).text(), QStringLiteral("4"));
    EXPECT_EQ(group.child(3).text(), QStringLiteral("3"));
    EXPECT_EQ(group.child(4).text(), QString::number(n));
    // The practice percentage is taken over all questions of the subject, not just the 7 answered,
    // whereas the exam percentage beside it is 44 of 57 answered, 77.2, shown as 77%.
    EXPECT_EQ(group.child(5).text(), quizmenu::percentLabel(4, n));
    EXPECT_EQ(mat.child(1).text(), QStringLiteral("77%"));
    auto *bar = group.child(0).as<presentation::PieIstoGraph>();
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(Widget(bar->parts()[0]).fillAmount(), 4.0 / n, 1e-9);
    EXPECT_NEAR(Widget(bar->parts()[1]).fillAmount(), 3.0 / n, 1e-9);
    // This bar lies on its side: the wrong part begins where the right part ends, so it is moved
    // along x by 4 / n of the width.
    EXPECT_NEAR(bar->parts()[1]->x(), 4.0 / n * bar->width(), 1e-9);
    // ITA was neither practised nor asked in an exam. Its percentages must read "0%" although
    // there are no exam answers to divide by.
    EXPECT_EQ(row(QStringLiteral("ITA")).child(1).text(), QStringLiteral("0%"));
    EXPECT_EQ(row(QStringLiteral("ITA")).child(2).child(5).text(), QStringLiteral("0%"));
    shot(QStringLiteral("stat_subjects"));
    expectAllTextsFit("per-subject statistics");
    // Nothing of the rows is drawn past the list's end: no bar's colour in the band under it.
    const QImage screen = app().screenshot();
    const Widget list = w(QStringLiteral("ScrollMateria"));
    const QRectF area = list.item()->mapRectToScene(QRectF(QPointF(), list.size()));
    // A pixel counts as a bar's when its red, green and blue differ from one of the two bar
    // colours by less than 40 in total, which allows for blended edges.
    const auto isBar = [](const QColor &c) {
        for (const QColor bar : { QColor(0xd9, 0x41, 0x2b), QColor(0x1f, 0x9d, 0x55) })
            if (std::abs(c.red() - bar.red()) + std::abs(c.green() - bar.green())
                    + std::abs(c.blue() - bar.blue())
                < 40)
                return true;
        return false;
    };
    // Scans up to 39 rows of pixels below the list, stopping at the lower edge of the screen on
    // small sizes. A row that is not clipped at the end of the list would leave bar colours there.
    for (int y = int(area.bottom()) + 1; y < std::min(screen.height(), int(area.bottom()) + 40);
         ++y)
        for (int x = int(area.left()); x < int(area.right()); ++x)
            ASSERT_FALSE(isBar(screen.pixelColor(x, y))) << x << "," << y;

    // Closing it shows the statistics again as they were, without a new fill.
    app().audio().clear();
    tap(QStringLiteral("BackPerArgomento"));
    EXPECT_TRUE(shown(QStringLiteral("WindowStat")));
    EXPECT_FALSE(menu().topics().StatDettAperto);
    app().advance(1.5);
    EXPECT_TRUE(chartSounds().isEmpty());
    EXPECT_EQ(text(QStringLiteral("TestoSbagliati")), QStringLiteral("4"));
    EXPECT_EQ(slot(1).child(2).text(), QStringLiteral("3,75"));
    EXPECT_TRUE(w(QStringLiteral("OggettoTutti")).isActive()); // selection back after the close

    // A second opening in the visit reuses the figures.
    tap(QStringLiteral("StatDettaglio"));
    // No hourglass this time: the figures worked out at the first opening are kept for the visit.
    // They are dropped by a reset, as a later test checks.
    EXPECT_FALSE(shown(QStringLiteral("Clessidra")));
    EXPECT_EQ(mat.child(1).text(), QStringLiteral("77%"));
}

TEST_F(StatScene, ClosingTheSubjectWindowAtOnceKeepsTheStatisticsOnScreen)
{
    // given: opened straight into the statistics, the main panel hidden
    practise();
    launchWith([&] { g().ApreStatistica = true; });
    waitForTheFill();
    // when: the subject window closed before the statistics' half-second close is over
    tap(QStringLiteral("StatDettaglio"));
    // A quarter of a second is half of the closing time, so the statistics window is caught while
    // it is still on its way out.
    app().advance(0.25);
    tap(QStringLiteral("BackPerArgomento"));
    app().advance(1.0);
    // then: the statistics stay, over a screen that is not blank
    EXPECT_TRUE(shown(QStringLiteral("WindowStat")));
    EXPECT_FALSE(shown(QStringLiteral("WindowPerArgomento")));
    EXPECT_FALSE(shown(QStringLiteral("MainPanel")));
    EXPECT_EQ(text(QStringLiteral("TestoSbagliati")), QStringLiteral("4"));
    // Being active is not enough: the interrupted close must also give the window back its full
    // opacity, or it would stay half faded.
    EXPECT_GT(w(QStringLiteral("WindowStat")).item()->opacity(), 0.99);
    // Opened straight into the statistics, the scene has no menu panel to go back to, so closing
    // the window leads to the main screen.
    tap(QStringLiteral("BackStat"));
    app().frame();
    EXPECT_EQ(scene(), QStringLiteral("Main"));
}

TEST_F(StatScene, TheMainMenuOpensTheQuizMenuStraightIntoTheStatistics)
{
    practise();
    storeExams({ std::begin(threeExams), std::end(threeExams) });
    launch(QStringLiteral("Main"));
    app().advance(1.0);
    ASSERT_EQ(scene(), QStringLiteral("Main"));
    tap(QStringLiteral("button7"));
    // The change of scene takes some frames; the loop ends as soon as the new scene is there and
    // gives up after ten, where the check below then fails.
    for (int i = 0; i < 10 && scene() != QLatin1String("MenuQuiz"); ++i)
        app().frame();
    ASSERT_EQ(scene(), QStringLiteral("MenuQuiz"));
    app().frames(2);
    EXPECT_TRUE(shown(QStringLiteral("WindowStat")));
    EXPECT_FALSE(shown(QStringLiteral("MainPanel")));
    waitForTheFill();
    EXPECT_EQ(text(QStringLiteral("TestoSchede")), QStringLiteral("3"));
    shot(QStringLiteral("stat_from_main"));

    tap(QStringLiteral("BackStat"));
    // The flag is taken back on closing. Left set, it would open the statistics by itself at the
    // next visit to the quiz menu.
    EXPECT_FALSE(g().ApreStatistica);
    for (int i = 0; i < 10 && scene() != QLatin1String("Main"); ++i)
        app().frame();
    EXPECT_EQ(scene(), QStringLiteral("Main"));
}

TEST_F(StatScene, TheFillIsSilentWhileTheSoundIsOff)
{
    practise();
    storeExams({ std::begin(threeExams), std::end(threeExams) });
    launchWith([&] { g().SuonoON = false; });
    tap(QStringLiteral("Stat"));
    // A fixed time is used here because waitForTheFill listens for the closing sound, which never
    // comes while the sound is off. The average time at the end shows that the fill ran all the
    // same.
    app().advance(4);
    EXPECT_TRUE(app().audio().events().isEmpty());
    EXPECT_EQ(text(QStringLiteral("TestoMediaTempo")), QStringLiteral("12:00"));
}

TEST_F(StatScene, AfterAResetThePerSubjectFiguresAreWorkedOutAgain)
{
    practise();
    storeExams({ std::begin(threeExams), std::end(threeExams) });
    launch();
    tap(QStringLiteral("Stat"));
    waitForTheFill();
    tap(QStringLiteral("StatDettaglio"));
    app().advance(0.6);
    app().frames(int(perSubject.size()) + 1);
    const Widget mat = row(QStringLiteral("MAT"));
    // Makes sure that the row really was filled before the reset; otherwise the zeros expected
    // afterwards would prove nothing.
    ASSERT_EQ(mat.child(2).child(2).text(), QStringLiteral("4"));
    tap(QStringLiteral("BackPerArgomento"));
    app().advance(0.6);

    // when: the reset
    tap(QStringLiteral("resetStat"));
    app().advance(0.3);
    tap(QStringLiteral("ButtonOk"));
    app().advance(0.8);
    tap(QStringLiteral("ButtonOk"));
    // The fill before the reset has left its closing sound in the record. It is cleared here, so
    // that the wait further down catches the fill of the emptied battery.
    app().audio().clear(); // the window fills again from here

    // then: the rows forget their figures at once, and the next opening works them out again
    EXPECT_FALSE(menu().topics().statisticaDettCaricata);
    EXPECT_EQ(mat.child(2).child(2).text(), QStringLiteral("0"));
    EXPECT_EQ(mat.child(1).text(), QStringLiteral("0%"));
    auto *bar = mat.child(2).child(0).as<presentation::PieIstoGraph>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Widget(bar->parts()[0]).fillAmount(), 0.0);
    app().advance(0.7);
    tap(QStringLiteral("ButtonOk")); // the message that the reset is done
    app().advance(0.6);
    waitForTheFill();
    tap(QStringLiteral("StatDettaglio"));
    // The hourglass is back, which shows that the figures are counted anew and not taken from the
    // first opening.
    EXPECT_TRUE(shown(QStringLiteral("Clessidra")));
    app().advance(0.6);
    app().frames(int(perSubject.size()) + 1);
    // The number of questions in the subject is unchanged, since the reset removes answers and not
    // questions; only right, wrong and the exam share fall to zero.
    EXPECT_EQ(mat.child(2).child(4).text(), QString::number(perSubject[QStringLiteral("MAT")]));
    EXPECT_EQ(mat.child(2).child(3).text(), QStringLiteral("0"));
    EXPECT_EQ(mat.child(1).text(), QStringLiteral("0%")); // no exam left
}
