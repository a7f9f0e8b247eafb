// The figures of the statistics window, from real battery files.
#include "LogCapture.h"
#include "QuizMenuData.h"
#include "core/Preferences.h"
#include "quizmenu/StatFigures.h"

using namespace quizmenu::stat;

namespace {

// One stored simulation, as the quiz screen stores it.
struct Simulation {
    const char *data; // without the leading space
    int domande, esatte, svolti;
    double punti;
    const char *tempo;
};

// Test fixture over battery 9001, created with an empty question list. Simulations go into
// STATISTICHE through plain SQL, so a test can choose each stored value itself, odd or missing
// times included. A test that compares several cases empties the table between them.
class StatData : public QuizMenuData {
protected:
    void SetUp() override
    {
        QuizMenuData::SetUp();
        writeBattery(QStringLiteral("9001"), {});
    }
    // The leading space is added to the date here, so callers pass the bare moment. A null tempo
    // is bound as SQL NULL, which is a different case from an unreadable text such as "0-:--".
    void store(const Simulation &s, const QString &groups = QStringLiteral("1-2"))
    {
        battery->execute(QStringLiteral("insert into STATISTICHE (inviato, data, domande , esatte, "
                                        "esame, tempo ,puntiXGruppi, svolti, punti ) values "
                                        "(0, ?, ?, ?, 1, ?, ?, ?, ?)"),
                         QLatin1Char(' ') + QLatin1String(s.data), s.domande, s.esatte,
                         s.tempo ? std::optional<QString>(QLatin1String(s.tempo)) : std::nullopt,
                         groups, s.svolti, s.punti);
    }
    // n simulations a day apart from 1 March 2024, the k-th with k right answers of 40.
    void storeDays(int n)
    {
        // The day is padded to two digits so that the dates sort the same as text and as time:
        // "03" comes before "12", while a bare "3" would come after it. Each right answer is worth
        // 0.25 points, so the third simulation scores 0.75.
        for (int k = 1; k <= n; ++k) {
            const QByteArray day
                = QStringLiteral("2024/03/%1 09:00:00").arg(k, 2, 10, QLatin1Char('0')).toLatin1();
            store({ day.constData(), 40, k, 40, k * 0.25, "10:00" });
        }
    }
};

} // namespace

// The counts are listed as right once, twice, three times, wrong and total. In "every level" the
// stored 0 and 50 add to the total alone, like the two questions without a level: 5 done of 9 is
// 55.5 and reads "55", and 4 right of those 5 is "80". Percentages are cut, not rounded, as 2 of 3
// giving "66" also shows.
TEST_F(StatData, TheLevelsAndTheirSharesOverTheWholeBattery)
{
    struct Case {
        const char *name;
        QList<std::optional<int>> levels; // one question per entry
        LevelCounts counts;
        const char *done, *right;
    };
    const Case cases[] = {
        { "no question", {}, { 0, 0, 0, 0, 0 }, "0", "0" },
        { "none answered", { {}, {}, {} }, { 0, 0, 0, 0, 3 }, "0", "0" },
        { "every level", { -1, -1, -11, -111, -2, {}, {}, 0, 50 }, { 2, 1, 1, 1, 9 }, "55", "80" },
        { "all wrong", { -2, -2, {} }, { 0, 0, 0, 2, 3 }, "66", "0" },
        { "all right", { -111, -11, -1 }, { 1, 1, 1, 0, 3 }, "100", "100" },
    };
    for (const Case &c : cases) {
        // Each case starts from an empty table, because the ids restart at 1 and the total counts
        // every question in the battery.
        battery->execute(QStringLiteral("DELETE FROM RISPOSTE"));
        qint64 id = 0;
        for (const std::optional<int> &level : c.levels)
            batteries::addQuestion(*battery, ++id, QStringLiteral("MAT"), level);
        const LevelCounts counts = countLevels(*battery);
        EXPECT_EQ(counts, c.counts) << c.name;
        EXPECT_EQ(percentDone(counts), QLatin1String(c.done)) << c.name;
        EXPECT_EQ(percentRight(counts), QLatin1String(c.right)) << c.name;
    }
}

// The expected step is n/40 rounded up, and at least 1. For 41 the step is 2 and the values run 1,
// 3, … 41, which makes 21 frames. The last value may fall short of n, as 1951 does for 2000, so
// whoever plays the values must still show n itself at the end.
TEST(Counting, EveryCountClimbsInAtMostFortyFramesByAStepOfItsOwn)
{
    struct Case {
        int n, step;
        QList<int> first;
        int last, frames;
    };
    const Case cases[] = {
        { 0, 1, {}, 0, 0 },
        { 3, 1, { 1, 2, 3 }, 3, 3 },
        { 39, 1, { 1, 2 }, 39, 39 },
        { 40, 1, { 1, 2 }, 40, 40 },
        { 41, 2, { 1, 3 }, 41, 21 },
        { 400, 10, { 1, 11, 21 }, 391, 40 }, // 1, 11, 21, … 391, then 400
        { 2000, 50, { 1, 51 }, 1951, 40 },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(countingStep(c.n), c.step) << c.n;
        const QList<int> values = countingValues(c.n);
        EXPECT_EQ(values.size(), c.frames) << c.n;
        EXPECT_EQ(values.mid(0, c.first.size()), c.first) << c.n;
        EXPECT_EQ(values.isEmpty() ? 0 : values.last(), c.last) << c.n;
    }
    // The table above checks chosen values; this sweep holds the frame limit for every count up to
    // 5000, including those just past a multiple of 40, where the step changes.
    for (int n = 0; n <= 5000; ++n)
        ASSERT_LE(countingValues(n).size(), countingFrames) << n;
}

// The smallest drawn size is 0.002 of the total: 4 for 2000 questions and 3 for 1500. Larger
// values pass unchanged, and so does 1 of 400, where the minimum is only 0.8. Zero stays zero, so
// an empty level gets no wedge.
TEST(Counting, ALevelTooSmallToSeeIsDrawnAtTwoThousandthsOfTheQuestions)
{
    struct Case {
        int n, t;
        double drawn;
    };
    const Case cases[] = {
        { 3, 2000, 4 }, { 4, 2000, 4 }, { 5, 2000, 5 }, { 0, 2000, 0 },
        { 2, 1500, 3 }, { 1, 400, 1 },  { 7, 7, 7 },    { 0, 0, 0 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(drawnValue(c.n, c.t), c.drawn) << c.n << " of " << c.t;
}

// Minutes may exceed 59, so "90:00" is 5400 seconds. Anything but two plain numbers around one
// colon gives no value: signs, spaces, a missing part or a third part. The last case is well
// formed, but its 5,999,999,940 seconds do not fit an int.
TEST(Durations, MinutesAndSecondsOrNothing)
{
    struct Case {
        const char *tempo;
        std::optional<int> seconds;
    };
    const Case cases[] = {
        { "10:30", 630 }, { "02:30", 150 }, { "00:07", 7 }, { "90:00", 5400 },     { "0-:--", {} },
        { "12", {} },     { "1:2:3", {} },  { "a:10", {} }, { ":30", {} },         { "", {} },
        { "-1:30", {} },  { " 1:30", {} },  { "1:+5", {} }, { "99999999:00", {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(durationSeconds(QLatin1String(c.tempo)), c.seconds) << c.tempo;
}

// The mean is taken in milliseconds and then cut to whole seconds: 1500 and 1000 average 1250,
// shown as "0:01", and 59999 stays "0:59". Hours are not split off, so 75 and 105 minutes average
// "90:00".
TEST(Durations, TheMeanKeepsWholeHoursInItsMinutes)
{
    struct Case {
        QList<qint64> milliseconds;
        const char *mean;
    };
    const Case cases[] = {
        { {}, "0:00" },
        { { 630000, 720000, 675000 }, "11:15" },
        { { 3600000 }, "60:00" },
        { { 4500000, 6300000 }, "90:00" },
        { { 1500, 1000 }, "0:01" },
        { { 59999 }, "0:59" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(meanDuration(c.milliseconds), QLatin1String(c.mean));
}

// With nothing stored, points and right answers have no value at all, while the time is still the
// text "0:00". In the last case the points and right answers average all three rows, but the time
// comes from the one readable row.
TEST_F(StatData, TheAveragesOfTheStoredSimulations)
{
    struct Case {
        const char *name;
        QList<Simulation> rows;
        std::optional<QString> punti, esatte;
        const char *tempo;
    };
    const Case cases[] = {
        { "none stored", {}, std::nullopt, std::nullopt, "0:00" },
        { "three",
          { { "2024/03/01 09:00:00", 40, 10, 40, 12.5, "10:30" },
            { "2024/03/02 09:00:00", 40, 11, 40, 13, "12:00" },
            { "2024/03/03 09:00:00", 40, 12, 40, 14.25, "11:15" } },
          QStringLiteral("13,25"),
          QStringLiteral("11"),
          "11:15" },
        { "over an hour",
          { { "2024/03/01 09:00:00", 80, 40, 80, 4, "75:00" },
            { "2024/03/02 09:00:00", 80, 40, 80, 4, "105:00" } },
          QStringLiteral("4"),
          QStringLiteral("40"),
          "90:00" },
        { "a placeholder left out",
          { { "2024/03/01 09:00:00", 80, 30, 60, 3, "0-:--" },
            { "2024/03/02 09:00:00", 80, 31, 60, 3.1, "20:00" },
            { "2024/03/03 09:00:00", 80, 32, 60, 3.2, nullptr } },
          QStringLiteral("3,1"),
          QStringLiteral("31"),
          "20:00" },
    };
    for (const Case &c : cases) {
        battery->execute(QStringLiteral("DELETE FROM STATISTICHE"));
        for (const Simulation &s : c.rows)
            store(s);
        LogCapture log;
        const Averages a = averagesOf(shownSimulations(*battery));
        EXPECT_EQ(a.punti, c.punti) << c.name;
        EXPECT_EQ(a.esatte, c.esatte) << c.name;
        EXPECT_EQ(a.tempo, QLatin1String(c.tempo)) << c.name;
        // Two rows of the last case lack a usable time, yet one log line is expected. The capture
        // is opened after the rows are stored, so it holds just what reading and averaging them
        // writes.
        EXPECT_EQ(log.lines().count(QStringLiteral("Errore tempo")),
                  QLatin1String(c.name) == QLatin1String("a placeholder left out") ? 1 : 0)
            << c.name;
    }
}

// Ten simulations with 25 right answers average 2.5 and show "2"; with 35 they average 3.5 and
// show "4". Rounding halves upwards would give "3" in the first case.
TEST_F(StatData, HalfARightAnswerGoesToTheEvenNumber)
{
    for (const auto &[total, shown] : { std::pair { 25, "2" }, std::pair { 35, "4" } }) {
        battery->execute(QStringLiteral("DELETE FROM STATISTICHE"));
        for (int k = 0; k < 10; ++k) {
            const QByteArray day = QStringLiteral("2024/04/%1 10:00:00").arg(k + 10).toLatin1();
            // right answers summing to `total`: a tenth of it each, one more for the first few
            const int esatte = total / 10 + (k < total % 10 ? 1 : 0);
            store({ day.constData(), 10, esatte, 10, 0.1 * esatte, "05:00" });
        }
        EXPECT_EQ(averagesOf(shownSimulations(*battery)).esatte, QLatin1String(shown)) << total;
    }
}

TEST_F(StatData, TheChartShowsTheNewestTenOldestFirst)
{
    for (const int stored : { 1, 10, 12 }) {
        battery->execute(QStringLiteral("DELETE FROM STATISTICHE"));
        storeDays(stored);
        const QList<core::STATISTICHE> shown = shownSimulations(*battery);
        ASSERT_EQ(shown.size(), std::min(stored, 10)) << stored;
        // The oldest shown is the one ten before the newest; each next one is a day later.
        const int first = std::max(1, stored - 9);
        // With 12 stored, first is 3 and the slots hold 3 to 12, so both the cut to ten and the
        // order are checked. With 1 or 10 stored nothing is dropped and first is 1.
        for (qsizetype j = 0; j < shown.size(); ++j)
            EXPECT_EQ(shown[j].esatte, first + int(j)) << stored << " slot " << j;
        // The averages are those of the simulations shown.
        const double sum = (first + stored) * double(shown.size()) / 2;
        // In the default rounding mode std::nearbyint takes halves to the even number: 12 stored
        // gives 75 / 10 = 7.5, hence 8, and 10 stored gives 5.5, hence 6.
        EXPECT_EQ(averagesOf(shown).esatte,
                  QString::number(qint64(std::nearbyint(float(sum) / float(shown.size())))))
            << stored;
    }
}

// The decimal sign is a comma and trailing zeros are dropped. The float product 0.3f * 7 is not
// exactly 2.1, and its error must not show in the text.
TEST_F(StatData, ScoresReadAsTheResultWindowWritesThem)
{
    struct Case {
        float punti;
        const char *text;
    };
    const Case cases[] = {
        { 2.5f, "2,5" }, { 0.3f * 7, "2,1" }, { 13.25f, "13,25" }, { 8, "8" }, { 0, "0" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(scoreText(c.punti), QLatin1String(c.text)) << c.punti;
}

TEST_F(StatData, AllTheFiguresOfABatteryAtOnce)
{
    battery->execute(QStringLiteral("DELETE FROM RISPOSTE"));
    const int levels[] = { -1, -1, -11, -2 };
    qint64 id = 0;
    for (int level : levels)
        batteries::addQuestion(*battery, ++id, QStringLiteral("MAT"), level);
    // These four are added without a level, so they count as not done: 4 done of 8 is 50 percent,
    // and 3 right of the 4 done is 75.
    for (int i = 0; i < 4; ++i)
        batteries::addQuestion(*battery, ++id, QStringLiteral("STO"));
    storeDays(3);
    core::Preferenze::setInt(core::Pref::SimulazioniEseguite, 14, QStringLiteral("9001"));
    // A second battery gets its own counter, so that reading the preference without the battery's
    // id, or with the wrong one, would not give 14.
    core::Preferenze::setInt(core::Pref::SimulazioniEseguite, 99, QStringLiteral("9002"));

    const Figures f = figuresOf(*battery, QStringLiteral("9001"));

    EXPECT_EQ(f.levels, (LevelCounts { 2, 1, 0, 1, 8 }));
    EXPECT_EQ(f.percSvolto, QStringLiteral("50"));
    EXPECT_EQ(f.percCorretto, QStringLiteral("75"));
    EXPECT_EQ(f.schede, 14);
    EXPECT_EQ(f.simulations.size(), 3);
    EXPECT_EQ(f.averages.punti, QStringLiteral("0,5")); // 0.25, 0.5 and 0.75
    EXPECT_EQ(f.averages.tempo, QStringLiteral("10:00"));
}
