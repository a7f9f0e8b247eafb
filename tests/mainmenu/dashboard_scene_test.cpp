// The dashboard on the main screen's sliding panel, on the virtual clock: the panel's slide,
// the needles' sweeps with their ticks, the count-down, and the counts following the current
// battery.
#include "MainFixture.h"
#include "engine/storage/DataFolder.h"
#include "mainmenu/Dashboard.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace {

using engine::RecordingAudio;
namespace Pref = core::Pref;
using core::Preferenze;

class DashboardScene : public MainFixture {
protected:
    static constexpr double dt = 1.0 / 64; // exact in binary: the steps add up without drift

    double angle(const char *needle) { return w(needle).rotation(); }
    // The ticks of a clip, in order.
    QList<RecordingAudio::Event> ticks(const QString &clip)
    {
        QList<RecordingAudio::Event> out;
        for (const RecordingAudio::Event &e : app().audio().events())
            if (e.kind == RecordingAudio::Event::Kind::Play && e.clip == clip)
                out.append(e);
        return out;
    }
    // Levels written into a battery's file: the next `n` unanswered questions get `indice`.
    void answer(const QString &id, int n, int indice)
    {
        core::Connection db = batteries::batteryDb(id);
        db.execute(QStringLiteral("UPDATE RISPOSTE SET indice = ? WHERE _id IN (SELECT _id FROM "
                                  "RISPOSTE WHERE indice IS NULL ORDER BY _id LIMIT ?)"),
                   indice, n);
    }
    void exam(const QString &id, double punti)
    {
        core::Connection db = batteries::batteryDb(id);
        db.execute(QStringLiteral("INSERT INTO STATISTICHE (data, domande, esatte, esame, punti) "
                                  "VALUES ('2024-05-01', 10, 7, 1, ?)"),
                   punti);
    }
    // A current battery of `total` made-up questions.
    void syntheticBattery(int total)
    {
        const QString id = QStringLiteral("9001");
        core::Connection db = batteries::batteryDb(id);
        db.executeScript(QStringLiteral("BEGIN"));
        for (int i = 1; i <= total; ++i)
            batteries::addQuestion(db, i, QStringLiteral("MAT"));
        db.executeScript(QStringLiteral("COMMIT"));
        batteries::registerBattery(id, QStringLiteral("Prova"));
        Preferenze::setString(Pref::Last_Id_Concorso, id);
        Preferenze::setString(Pref::Last_Des_Concorso, QStringLiteral("Prova"));
    }
    // The screen started and its first animations over; the frames last dt from here on.
    void openSettled()
    {
        open();
        app().advance(4);
        app().frame(dt);
        app().audio().finishAll(); // what the start played is over
        app().audio().clear();
    }
    // Runs frames of dt, each clip ending before the next frame, recording what `probe` reads
    // after each one.
    template<class T> QList<T> record(int frames, const std::function<T()> &probe)
    {
        QList<T> seen { probe() };
        for (int i = 0; i < frames; ++i) {
            app().audio().finishAll();
            app().frame(dt);
            seen.append(probe());
        }
        return seen;
    }
};

TEST_F(DashboardScene, PulledDownWithARealBatteryAfterSomeAnswers)
{
    // given: a battery of 49 questions (the content grows, so not a real one) with some answers
    // and two exams
    syntheticBattery(49);
    answer(QStringLiteral("9001"), 9, -111);
    answer(QStringLiteral("9001"), 7, -11);
    answer(QStringLiteral("9001"), 6, -1);
    answer(QStringLiteral("9001"), 4, -2);
    exam(QStringLiteral("9001"), 7.5);
    exam(QStringLiteral("9001"), 6.0);
    Preferenze::setInt(Pref::SchedeEsame, 2, QStringLiteral("9001"));
    for (const QSize size : { QSize(405, 720), QSize(360, 780), QSize(768, 1024) }) {
        open({}, size);
        app().advance(3);

        // when
        ASSERT_TRUE(app().click(QStringLiteral("ApreCruscotto")));
        app().advance(3.5);

        // then: the counts of the file (49 questions: 9 right three times, 7 twice, 6 once,
        // 4 wrong), the exams and their average, the level 10 · (9 + 6 / 3 + 7 / 2) / 49 = 2.96
        EXPECT_TRUE(menu->flagPannelloGiu);
        EXPECT_EQ(text("textRightTac"), QStringLiteral("6"));
        EXPECT_EQ(text("textLeftTac"), QStringLiteral("7"));
        EXPECT_EQ(text("SchedeTac"), QStringLiteral("9"));
        EXPECT_EQ(text("textRightTacAv"), QStringLiteral("4"));
        EXPECT_EQ(text("textQuizFatti"), QStringLiteral("26"));
        EXPECT_EQ(text("MediaTac"), QStringLiteral("2"));
        EXPECT_EQ(text("textLeftTacAv"), QStringLiteral("6,75"));
        EXPECT_EQ(text("textRight2TacAv"), QStringLiteral("85%")); // 22 of 26
        EXPECT_NEAR(w("textRight2TacAv").child(0).fillAmount(), 0.85, 1e-6);
        EXPECT_EQ(text("LivelloTac"), QStringLiteral("3"));
        EXPECT_NEAR(angle("LancettaTac"), -90 - 263 * (10 * (9 + 6 / 3.0 + 7 / 2.0) / 49) / 10,
                    1e-3);
        EXPECT_NEAR(angle("LancettaTac2"), -90 - 263 * (26 / 49.0), 1e-3);
        for (const char *advanced : { "RiquadroErrati", "RiquadroMedia", "RiquadroPercentuale" })
            EXPECT_TRUE(shown(advanced)) << advanced;
        EXPECT_FALSE(shown("Piede"));
        app().screenshot(
            QStringLiteral("cruscotto-%1x%2.png").arg(size.width()).arg(size.height()));
    }
}

} // namespace

namespace {

// A battery of 40 questions: 10 right three times in a row (level 2.5), 10 wrong (half
// answered).
class DashboardAnimation : public DashboardScene {
protected:
    void SetUp() override
    {
        DashboardScene::SetUp();
        syntheticBattery(40);
        answer(QStringLiteral("9001"), 10, -111);
        answer(QStringLiteral("9001"), 10, -2);
    }
};

// Where a needle's sweep turned: the frames of its farthest turn and of its return, and the
// angles it showed there. A needle turns back in the frame it reaches an end, so the end itself
// shows for no frame: each turn lies one frame's step short of it.
struct Sweep {
    qsizetype top = -1, bottom = -1;
    double farthest = 0, back = 0;
};
Sweep sweepOf(const QList<double> &angles)
{
    Sweep s;
    s.top = std::min_element(angles.begin(), angles.end()) - angles.begin();
    s.farthest = angles[s.top];
    s.bottom = std::max_element(angles.begin() + s.top, angles.end()) - angles.begin();
    s.back = angles[s.bottom];
    return s;
}

TEST_F(DashboardAnimation, TheLevelNeedleSweepsFullScaleReturnsAndClimbsToTheLevel)
{
    // given
    openSettled();

    // when
    invoke("TachimetroRun");
    const QList<double> angles = record<double>(130, [this] { return angle("LancettaTac"); });

    // then: full scale (-353 degrees) in half a second, back at -90 in another, then up to
    // 2.5 / 10 of the scale (-155.75) at a tenth every 0.2 s
    const double frameStep = 263 * 2 * dt;
    const Sweep sweep = sweepOf(angles);
    EXPECT_NEAR(sweep.farthest, -353, frameStep + 1e-9);
    EXPECT_NEAR(sweep.top * dt, 0.5, 2 * dt);
    EXPECT_NEAR(sweep.back, -90, frameStep + 1e-9);
    EXPECT_NEAR((sweep.bottom - sweep.top) * dt, 0.5, 2 * dt);
    const qsizetype settled = angles.indexOf(-155.75, sweep.bottom);
    ASSERT_GT(settled, sweep.bottom);
    EXPECT_NEAR((settled - sweep.bottom) * dt, 0.25 / 0.5, 2 * dt);
    for (qsizetype i = settled; i < angles.size(); ++i)
        EXPECT_EQ(angles[i], -155.75) << i;
    for (qsizetype i = 1; i <= sweep.top; ++i)
        EXPECT_LT(angles[i], angles[i - 1]) << i; // clockwise while it rises
    // the label follows the needle and rests on 2 (2.5, halves to even), red
    EXPECT_EQ(text("LivelloTac"), QStringLiteral("2"));
    EXPECT_EQ(w("LivelloTac").color(), QColor::fromRgbF(0.8f, 0, 0, 1));
}

TEST_F(DashboardAnimation, TheSecondNeedleRisesFasterFallsSlowerAndRestsOnTheShareAnswered)
{
    openSettled();
    invoke("TachimetroRun2");
    const QList<double> angles = record<double>(200, [this] { return angle("LancettaTac2"); });
    const Sweep sweep = sweepOf(angles);
    EXPECT_NEAR(sweep.farthest, -353, 263 * 0.9 * dt + 1e-4);
    EXPECT_NEAR(sweep.top * dt, 1.0 / 3, 2 * dt);
    EXPECT_NEAR(sweep.back, -90, 263 * 0.5 * dt + 1e-4);
    EXPECT_NEAR((sweep.bottom - sweep.top) * dt, 1 / 0.9, 2 * dt);
    EXPECT_EQ(angles.last(), mainmenu::angoloLancetta(0.5f)); // half the questions answered
    EXPECT_NEAR((angles.indexOf(angles.last(), sweep.bottom) - sweep.bottom) * dt, 0.5 / 0.5,
                2 * dt);
}

TEST_F(DashboardAnimation, TheTicksClimbByATenthWhileTheNeedleRisesAndDropWhileItFalls)
{
    openSettled();
    invoke("TachimetroRun");
    record<int>(130, [] { return 0; });

    const QList<RecordingAudio::Event> heard = ticks(g().SuonoTachimetro2);
    ASSERT_GT(heard.size(), 60);
    EXPECT_DOUBLE_EQ(heard.first().pitch, 1.0);
    int up = 0, down = 0, restarts = 0;
    for (qsizetype i = 1; i < heard.size(); ++i) {
        const double step = heard[i].pitch - heard[i - 1].pitch;
        if (std::abs(heard[i].pitch - 1.0) < 1e-6)
            ++restarts; // the climb to the level starts again from 1
        else if (std::abs(step - 0.1) < 1e-4)
            ++up;
        else if (std::abs(step + 0.1) < 1e-4)
            ++down;
        else
            ADD_FAILURE() << "a pitch step of " << step << " at tick " << i;
    }
    EXPECT_GT(up, 30); // the sweep up and the climb to the level
    EXPECT_GT(down, 25); // the sweep back
    EXPECT_EQ(restarts, 1);
    for (const RecordingAudio::Event &e : heard) {
        EXPECT_DOUBLE_EQ(e.volume, 0.02);
        EXPECT_EQ(e.channel, heard.first().channel);
    }
}

TEST_F(DashboardAnimation, ATickWhileTheLastStillSoundsIsDroppedAndKeepsThePitch)
{
    openSettled();
    invoke("TachimetroRun");
    app().frames(10, dt); // the first tick sounds on: the nine after it are dropped
    ASSERT_EQ(ticks(g().SuonoTachimetro2).size(), 1);
    app().audio().finishAll();
    app().frame(dt);
    const QList<RecordingAudio::Event> heard = ticks(g().SuonoTachimetro2);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_NEAR(heard[1].pitch, 1.1, 1e-6);

    // and with the sounds off nothing ticks at all
    g().SuonoON = false;
    app().audio().clear();
    invoke("TachimetroRun");
    record<int>(60, [] { return 0; });
    EXPECT_TRUE(ticks(g().SuonoTachimetro2).isEmpty());
}

TEST_F(DashboardScene, TheCounterRunsDownToTheQuestionsRightThreeTimesAndNeverBelow)
{
    struct Case {
        int total, riconfermati;
    };
    for (const Case c : { Case { 400, 100 }, Case { 30, 30 } }) {
        // given
        Preferenze::plain().deleteKey(QStringLiteral("Last_Id_Concorso"));
        QFile::remove(engine::DataFolder::filePath(QStringLiteral("basedati_9001.db")));
        syntheticBattery(c.total);
        answer(QStringLiteral("9001"), c.riconfermati, -111);
        openSettled();

        // when
        invoke("QuizRiconfermatiRun");
        const QList<QString> shown = record<QString>(20, [this] { return text("SchedeTac"); });

        // then: down from the total, never below its end, and it stays there
        const qsizetype end = shown.indexOf(QString::number(c.riconfermati));
        ASSERT_GE(end, 0) << c.total;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_GE(shown[i].toInt(), c.riconfermati) << i;
            EXPECT_LE(shown[i].toInt(), c.total) << i;
            if (i > 0) {
                EXPECT_LE(shown[i].toInt(), shown[i - 1].toInt()) << i;
            }
        }
        EXPECT_NEAR(end * dt, double(c.total - c.riconfermati) / 3655, 2 * dt) << c.total;
        // its own channel, the pitch one tenth lower at every tick
        const QList<RecordingAudio::Event> coins = ticks(g().SuonoCoinTap);
        ASSERT_FALSE(coins.isEmpty()) << c.total;
        EXPECT_DOUBLE_EQ(coins.first().pitch, 1.0);
        for (qsizetype i = 1; i < coins.size(); ++i)
            EXPECT_NEAR(coins[i].pitch, coins[i - 1].pitch - 0.1, 1e-4);
        EXPECT_NE(coins.first().channel, ticks(g().SuonoTachimetro2).value(0).channel);
    }
}

TEST_F(DashboardScene, ThePanelSlidesOver23FramesAndLeavesTheButtonsBelowItInReach)
{
    // given
    openSettled();
    const Widget panel = w("PanelloScorrevole");

    // when: pulled down by its tab
    ASSERT_TRUE(app().click(QStringLiteral("ApreCruscotto")));
    EXPECT_FALSE(shown("Piede"));
    const QList<double> down = record<double>(25, [&] { return panel.position().y(); });

    // then: 23 frames to 343 pixels down, the flag raised at the end
    EXPECT_EQ(down.indexOf(-343.0 / 360), 23);
    EXPECT_EQ(down.last(), -343.0 / 360);
    EXPECT_TRUE(menu->flagPannelloGiu);
    // the dashboard covers the top 343 pixels and no more: its lower edge is there
    const QQuickItem *cruscotto = w("Cruscotto").item();
    const QPointF edge = cruscotto->mapToItem(menu->root().item(), { 0, cruscotto->height() });
    EXPECT_NEAR(edge.y(), 343, 1e-6);
    // the buttons below it take their taps
    ASSERT_TRUE(app().click(QStringLiteral("button8")));
    app().advance(0.6);
    EXPECT_TRUE(shown("MessageSetup"));
    invoke("SetupEsci");
    app().advance(0.6);
    app().frame(dt);

    // when: pushed up by its own button
    ASSERT_TRUE(app().click(QStringLiteral("ChiudeCruscotto")));
    const QList<double> up = record<double>(25, [&] { return panel.position().y(); });
    EXPECT_EQ(up.indexOf(0.0), 23);
    EXPECT_TRUE(shown("Piede"));
    EXPECT_FALSE(menu->flagPannelloGiu);
    EXPECT_EQ(up.last(), 0.0);
}

TEST_F(DashboardScene, EachGaugeHasItsNeedleTurningAboutItsDialsCentre)
{
    open();
    app().advance(4);
    struct Case {
        const char *needle, *dial;
    };
    for (const Case c :
         { Case { "LancettaTac", "Quadrante" }, Case { "LancettaTac2", "QuadranteFatti" } }) {
        const Widget needle = w(c.needle);
        const QQuickItem *dial = w(c.dial).item();
        EXPECT_TRUE(needle.hasPicture()) << c.needle;
        EXPECT_TRUE(needle.isActiveInHierarchy()) << c.needle;
        const QQuickItem *item = needle.item();
        for (const float v : { 0.0f, 0.5f, 1.0f }) {
            needle.setRotation(mainmenu::angoloLancetta(v));
            const QPointF pivot = item->mapToItem(dial, { item->width() / 2, item->height() });
            const QPointF tip = item->mapToItem(dial, { item->width() / 2, 0 });
            // the pivot at the centre of the dial; the tip on the dial's mark for the value
            // (0 at the lower left, half way at the top, 1 at the lower right)
            EXPECT_NEAR(pivot.x(), dial->width() / 2, 0.01) << c.needle;
            EXPECT_NEAR(pivot.y(), dial->height() / 2, 0.01) << c.needle;
            const double screenAngle
                = std::atan2(tip.y() - pivot.y(), tip.x() - pivot.x()) * 180 / M_PI;
            const double mark = std::remainder(138.5 + 263 * v, 360.0);
            EXPECT_NEAR(std::remainder(screenAngle - mark, 360.0), 0, 0.01) << c.needle << v;
        }
    }
}

TEST_F(DashboardScene, TheGaugesFollowTheCurrentBattery)
{
    // given: two batteries, the answered one current
    currentBattery(QStringLiteral("1012"), QStringLiteral("Vigili 2023"));
    currentBattery(QStringLiteral("1011"), QStringLiteral("Vigili 2022"));
    answer(QStringLiteral("1011"), 9, -111);
    answer(QStringLiteral("1011"), 3, -2);
    Preferenze::setInt(Pref::SchedeEsame, 4, QStringLiteral("1011"));
    open();
    app().advance(4);
    EXPECT_EQ(text("textQuizFatti"), QStringLiteral("12"));
    EXPECT_EQ(text("SchedeTac"), QStringLiteral("9"));
    EXPECT_EQ(text("MediaTac"), QStringLiteral("4"));

    // when: the other one is chosen in the battery window
    press("ApreBatterie");
    app().advance(0.6);
    Widget row;
    for (const Widget &r : w("GridBatteria").children())
        if (r.name() == QLatin1String("1012"))
            row = r;
    ASSERT_TRUE(row);
    ASSERT_TRUE(app().click(row.find(QStringLiteral("Button"))));
    app().advance(4);

    // then: its counts
    EXPECT_EQ(text("textQuizFatti"), QStringLiteral("0"));
    EXPECT_EQ(text("SchedeTac"), QStringLiteral("0"));
    EXPECT_EQ(text("MediaTac"), QStringLiteral("0"));
    EXPECT_EQ(angle("LancettaTac"), -90.0);

    // when: it is deleted, no battery is current and the main database is counted
    press("ApreBatterie");
    app().advance(0.6);
    for (const Widget &r : w("GridBatteria").children())
        if (r.name() == QLatin1String("1011"))
            row = r;
    answer(QStringLiteral("1012"), 5, -1);
    ASSERT_TRUE(app().click(row.find(QStringLiteral("Button"))));
    app().advance(4);
    EXPECT_EQ(text("textQuizFatti"), QStringLiteral("12"));
    press("ApreBatterie");
    app().advance(0.6);
    for (const Widget &r : w("GridBatteria").children())
        if (r.name() == QLatin1String("1011"))
            row = r;
    ASSERT_TRUE(app().click(row.find(QStringLiteral("ButtonRemove"))));
    app().frames(2);
    press("MessaggioOk");
    app().advance(0.8);
    press("MessaggioOk");
    app().advance(4);
    EXPECT_EQ(menu->Last_Id_Concorso(), QString());
    EXPECT_EQ(text("textQuizFatti"), QStringLiteral("0"));
    EXPECT_EQ(text("textRightTacAv"), QStringLiteral("0"));
    EXPECT_EQ(angle("LancettaTac"), -90.0);
}

TEST_F(DashboardScene, ANewerCountTakesOverFromOneStillRunning)
{
    // given: a full battery whose needle is on its way up to 10
    syntheticBattery(20);
    answer(QStringLiteral("9001"), 20, -111);
    openSettled();
    invoke("TachimetroRun");
    app().frames(70, dt); // past the sweep, climbing to the level

    // when: the battery is emptied of answers and the dashboard counted again
    {
        core::Connection db = batteries::batteryDb(QStringLiteral("9001"));
        db.execute(QStringLiteral("UPDATE RISPOSTE SET indice = NULL"));
    }
    invoke("initLancetta");
    app().advance(4);

    // then: the needles rest on the new counts, not on those of the older run
    EXPECT_EQ(angle("LancettaTac"), -90.0);
    EXPECT_EQ(angle("LancettaTac2"), -90.0);
    EXPECT_EQ(text("LivelloTac"), QStringLiteral("0"));
    EXPECT_EQ(text("SchedeTac"), QStringLiteral("0"));
}

TEST_F(DashboardScene, TheHelpNamesTheCounters)
{
    open();
    app().advance(1);
    ASSERT_TRUE(app().click(QStringLiteral("ApreCruscotto")));
    app().advance(1);
    ASSERT_TRUE(app().click(QStringLiteral("HelpCruscotto")));
    app().advance(0.3);
    EXPECT_EQ(text("MessageTitoloBoxText"), QStringLiteral("Informazioni"));
    EXPECT_EQ(text("MessageBoxText"),
              QStringLiteral("ESATTI\nquiz con risposta esatta\n\nESATTI CONFERMATI\nquiz con 2 "
                             "risposte esatte consecutive\n\nESATTI RICONFERMATI\nquiz con 3 "
                             "risposte esatte consecutive\n\nLIVELLO\nlivello di preparazione "
                             "raggiunto"));
    app().screenshot(QStringLiteral("cruscotto-aiuto.png"));
}

} // namespace
