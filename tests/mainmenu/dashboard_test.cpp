// The dashboard's figures over real battery files: the counts by mastery level, the share
// answered, the level and its label, the percentage of right answers, the average score, and
// the needles' angles.
#include "../quizmenu/Batteries.h"
#include "CoreFixture.h"
#include "mainmenu/DashboardFigures.h"

#include <QFile>

namespace {

using mainmenu::Conteggi;
using mainmenu::leggiConteggi;

// Each test writes its battery as a database file in the data folder, and the functions under test
// then find that file from the battery's id alone.
class DashboardFigures : public CoreFixture {
protected:
    // A battery file of `total` questions whose first ones hold the given levels, in order.
    void battery(const QString &id, int total, const QList<QPair<int, int>> &levels,
                 const QList<double> &exams = {})
    {
        core::Connection db = batteries::batteryDb(id);
        // One transaction covers all the inserts. The readers open the file by id on their own, so
        // the rows count for them only once the COMMIT below has run.
        db.executeScript(QStringLiteral("BEGIN"));
        // Question ids run on from one level group to the next: levels of 3 and then 4 questions
        // take ids 1 to 3 and 4 to 7, and the loop after them fills up to `total` with questions
        // that have no level. `total` must be at least the sum of the groups, or the file ends up
        // holding more questions than it says.
        int next = 1;
        for (const auto &[count, indice] : levels)
            for (int i = 0; i < count; ++i)
                batteries::addQuestion(db, next++, QStringLiteral("MAT"), indice);
        while (next <= total)
            batteries::addQuestion(db, next++, QStringLiteral("MAT"));
        for (const double punti : exams)
            db.execute(QStringLiteral("INSERT INTO STATISTICHE (domande, esatte, esame, punti) "
                                      "VALUES (10, 5, 1, ?)"),
                       punti);
        db.executeScript(QStringLiteral("COMMIT"));
    }
};

TEST_F(DashboardFigures, CountsLevelAndPercentageOfABattery)
{
    struct Case {
        const char *name;
        int total;
        QList<QPair<int, int>> levels; // (questions, indice)
        QList<double> exams;
        int fatti;
        // A fraction from 0 to 1, while `level` below runs from 0 to 10.
        float share;
        // A question right three times counts whole, right twice a half, right once a third, and a
        // wrong one nothing. In the first case that is 10 * (0.1 + 0.1 / 3 + 0.05) = 1.83, which
        // the label shows as 2.
        float level;
        int label; // of the level needle at rest
        bool green;
        // Right answers over answered ones, not over the total: 90 of 120 gives 75, and 5 of 8 is
        // 62.5, shown as 62.
        int percent;
        const char *average;
    };
    const Case cases[] = {
        { "a quarter in each state",
          300,
          { { 30, -1 }, { 30, -11 }, { 30, -111 }, { 30, -2 } },
          {},
          120,
          0.4f,
          10 * (0.1f + 0.1f / 3 + 0.05f),
          2,
          false,
          75,
          "0" },
        { "all right three times",
          40,
          { { 40, -111 } },
          { 8.5, 9.5 },
          40,
          1,
          10,
          10,
          true,
          100,
          "9" },
        { "6.5 shows 6", 20, { { 13, -111 } }, {}, 13, 0.65f, 6.5f, 6, false, 100, "0" },
        { "7.5 shows 8", 20, { { 15, -111 }, { 5, -2 } }, {}, 20, 1, 7.5f, 8, true, 75, "0" },
        { "62.5 percent shows 62",
          16,
          { { 5, -1 }, { 3, -2 } },
          {},
          8,
          0.5f,
          10.0f * 5 / 16 / 3,
          1,
          false,
          62,
          "0" },
        { "never answered", 25, {}, { 7.125 }, 0, 0, 0, 0, false, 0, "7,12" },
        { "an exam draw mark counts for nothing",
          10,
          { { 4, 50 }, { 2, -1 } },
          { 6.5 },
          2,
          0.2f,
          10.0f * 2 / 10 / 3,
          1,
          false,
          100,
          "6,5" },
        { "no questions", 0, {}, {}, 0, 0, 0, 0, false, 0, "0" },
    };
    // A new id for each case (901, 902 and so on) gives it a file of its own, so no rows of an
    // earlier case are counted.
    int n = 0;
    for (const Case &c : cases) {
        // given
        const QString id = QStringLiteral("90%1").arg(++n);
        battery(id, c.total, c.levels, c.exams);

        // when
        const std::optional<Conteggi> counts = leggiConteggi(id);

        // then
        ASSERT_TRUE(counts) << c.name;
        EXPECT_EQ(counts->QuizTotali, c.total) << c.name;
        EXPECT_EQ(counts->fatti(), c.fatti) << c.name;
        EXPECT_FLOAT_EQ(counts->FattiSuTot(), c.share) << c.name;
        EXPECT_NEAR(counts->Livello(), c.level, 1e-5) << c.name;
        // livelloMostrato() takes the share of the scale from 0 to 1, hence the division by 10.
        const int label = mainmenu::livelloMostrato(counts->Livello() / 10);
        EXPECT_EQ(label, c.label) << c.name;
        EXPECT_EQ(mainmenu::coloreLivello(label),
                  c.green ? QColor::fromRgbF(0.09411765f, 0.5294118f, 0.16862746f, 1)
                          : QColor::fromRgbF(0.8f, 0, 0, 1))
            << c.name;
        EXPECT_EQ(counts->percentualeEsatte(), c.percent) << c.name;
        // The average is text with a decimal comma and at most two decimals, without trailing
        // zeros: 7.125 gives "7,12" and 6.5 gives "6,5". With no exams it is "0".
        EXPECT_EQ(mainmenu::testoMedia(counts->media), QLatin1String(c.average)) << c.name;
    }
}

// The four counts all differ, so two levels swapped in the query would show. The total of right
// answers is 3 + 4 + 5 = 12 and leaves out the 6 wrong ones.
TEST_F(DashboardFigures, TheCountsBreakDownByMasteryLevel)
{
    battery(QStringLiteral("1011"), 50, { { 3, -1 }, { 4, -11 }, { 5, -111 }, { 6, -2 } });
    const std::optional<Conteggi> counts = leggiConteggi(QStringLiteral("1011"));
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->esatti, 3);
    EXPECT_EQ(counts->confermati, 4);
    EXPECT_EQ(counts->Riconfermati, 5);
    EXPECT_EQ(counts->errati, 6);
    EXPECT_EQ(counts->totaleEsatti(), 12);
    EXPECT_EQ(mainmenu::domandeBatteria(QStringLiteral("1011")), 50);
}

// An empty id is a valid request for the counts but not for domandeBatteria(), which answers
// nullopt instead of 0.
TEST_F(DashboardFigures, WithoutACurrentBatteryTheMainDatabaseIsCounted)
{
    const std::optional<Conteggi> counts = leggiConteggi(QString());
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->QuizTotali, 0); // the main database holds no questions
    EXPECT_EQ(counts->Livello(), 0);
    EXPECT_EQ(mainmenu::domandeBatteria(QString()), std::nullopt); // no check without a battery
}

// A lost file must give nullopt, which a caller can tell from the zeros of a battery that exists
// but has no answers.
TEST_F(DashboardFigures, ABatteryWhoseFileIsGoneHasNoCounts)
{
    battery(QStringLiteral("1011"), 5, {});
    ASSERT_TRUE(QFile::remove(dataFile(QStringLiteral("basedati_1011.db"))));
    EXPECT_EQ(leggiConteggi(QStringLiteral("1011")), std::nullopt);
    EXPECT_EQ(mainmenu::domandeBatteria(QStringLiteral("1011")), std::nullopt);
}

// The angle is linear, -90 - 263 * value: a quarter of the scale is 65.75 degrees further, at
// -155.75.
TEST(DashboardNeedle, TurnsClockwiseFromMinus90AtZeroToMinus353AtFullScale)
{
    struct Case {
        float value;
        double degrees;
    };
    const Case cases[] = { { 0, -90 }, { 1, -353 }, { 0.5f, -221.5 }, { 0.25f, -155.75 } };
    for (const Case &c : cases)
        EXPECT_NEAR(mainmenu::angoloLancetta(c.value), c.degrees, 1e-4) << c.value;
}

TEST(DashboardLabels, TheLevelAndTheCountRoundHalvesToEven)
{
    EXPECT_EQ(mainmenu::livelloMostrato(0.65f), 6);
    EXPECT_EQ(mainmenu::livelloMostrato(0.75f), 8);
    EXPECT_EQ(mainmenu::livelloMostrato(0.25f), 2);
    EXPECT_EQ(mainmenu::livelloMostrato(1), 10);
    EXPECT_EQ(mainmenu::testoConteggio(12.5), QStringLiteral("12"));
    EXPECT_EQ(mainmenu::testoConteggio(13.5), QStringLiteral("14"));
    // Negative counts show as 0, so a count-down that overshoots its end never displays a minus
    // sign.
    EXPECT_EQ(mainmenu::testoConteggio(-0.5), QStringLiteral("0"));
    EXPECT_EQ(mainmenu::testoConteggio(-40), QStringLiteral("0"));
}

} // namespace
