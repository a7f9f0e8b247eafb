// The figures of the result window from a run's counters.
#include "engine/Random.h"
#include "quiz/end/ClosingSentences.h"
#include "quiz/end/Figures.h"
#include "quiz/end/Numbers.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace quiz::end;

namespace {

// Builds the counters of an exam run; a test wanting practice clears InSimulaEsame afterwards. The
// two counters not set here, contaRisposteCon and contaRisposteCon2, are expected to show as "0"
// in every exam case below.
RunCounts esame(int n, int answered, int right, float punti = 0.1f)
{
    RunCounts run;
    run.NrDomandeQuiz = n;
    run.contaRisposte = answered;
    run.contaRisposteEsatte = right;
    run.PuntiQuiz = punti;
    run.InSimulaEsame = true;
    return run;
}

TEST(Figures, EveryLabelOfTheWindow)
{
    // The expected labels are positional. For 60 answered of 80 with 45 right: score 45 x 0.1,
    // then 60 and its 75% of 80, 45 and its 56% of 80, then 15 wrong and 25%, which is taken of
    // the 60 answered and not of the 80. The last two are the Con counters.
    struct Case {
        const char *what;
        RunCounts run;
        ResultLabels expected;
    };
    RunCounts pratica = esame(20, 20, 20);
    pratica.InSimulaEsame = false;
    pratica.contaRisposteCon = 4;
    pratica.contaRisposteCon2 = 2;
    const Case cases[] = {
        { "an exam handed in after 60 of 80, 45 right",
          esame(80, 60, 45),
          { "4,5", "60", "75", "45", "56", "15", "25", "0", "0" } },
        { "an exam handed in after 30 of 80, 25 right",
          esame(80, 30, 25),
          { "2,5", "30", "37", "25", "31", "5", "17", "0", "0" } },
        { "practice, 20 questions all right: no score",
          pratica,
          { "", "20", "100", "20", "100", "0", "0", "4", "2" } },
        { "a time out before any answer: nothing divides by zero",
          esame(80, 0, 0),
          { "0", "0", "0", "0", "0", "0", "0", "0", "0" } },
        { "a run of no questions at all",
          esame(0, 0, 0),
          { "0", "0", "0", "0", "0", "0", "0", "0", "0" } },
        { "every answer wrong",
          esame(10, 10, 0),
          { "0", "10", "100", "0", "0", "10", "100", "0", "0" } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(figure(c.run), c.expected) << c.what;
}

TEST(Figures, ScoreRoundedHalfToEvenWithTheDecimalComma)
{
    // 0.125 is exact in binary, so its products are true ties: 0.125 goes down to 0,12 while 0.375
    // goes up to 0,38. 0.333 x 3 is 0.999 and shows as 1, without trailing zeros.
    const struct {
        float punti;
        int esatte;
        const char *expected;
    } cases[] = {
        { 0.25f, 7, "1,75" },   { 0.1f, 3, "0,3" },    { 0.1f, 45, "4,5" },
        { 0.1f, 80, "8" },      { 1.0f, 0, "0" },      { 0.125f, 1, "0,12" }, // a half goes to even
        { 0.125f, 3, "0,38" },  { 0.125f, 5, "0,62" }, { 0.333f, 3, "1" },
        { 10.0f, 150, "1500" }, // no thousands separator
        { 0.3f, 7, "2,1" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(testoPunteggio(c.punti, c.esatte), QString::fromUtf8(c.expected))
            << c.punti << " x " << c.esatte;
}

TEST(Figures, PercentagesNeverDivideByZero)
{
    // 45 of 80 is 56.25, shown as 56.
    EXPECT_EQ(percentuale(45, 80), 56);
    EXPECT_EQ(percentuale(5, 0), 0);
    EXPECT_EQ(percentuale(0, 0), 0);
}

TEST(Figures, SettingsWrittenAsNumbers)
{
    EXPECT_EQ(testoNumero(0.1f), QStringLiteral("0,1"));
    EXPECT_EQ(testoNumero(0.25f), QStringLiteral("0,25"));
    EXPECT_EQ(testoNumero(2.0f), QStringLiteral("2"));
}

TEST(ClosingSentences, FortySixWithAFewRepeated)
{
    const QStringList &sentences = messaggiEx();
    ASSERT_EQ(sentences.size(), 46);
    QHash<QString, int> times;
    for (const QString &s : sentences) {
        EXPECT_FALSE(s.trimmed().isEmpty());
        EXPECT_LE(s.size(), 90) << s.toStdString(); // short enough for the window
        ++times[s];
    }
    // Counts distinct sentences listed more than once, not the extra copies: one listed three
    // times adds 1 here.
    int repeated = 0;
    for (int n : std::as_const(times)) {
        EXPECT_LE(n, 3);
        repeated += n > 1;
    }
    EXPECT_GE(repeated, 2);
    EXPECT_LE(repeated, 6);
}

TEST(ClosingSentences, EachEntryEquallyLikelyAndReplayedBySeed)
{
    engine::Random random(7);
    QHash<QString, int> drawn;
    // An average of 400 draws for each of the 46 entries.
    const int draws = 46 * 400;
    for (int i = 0; i < draws; ++i)
        ++drawn[fraseConclusiva(random)];
    // Every sentence comes up, a repeated one as often as its entries.
    const QStringList &sentences = messaggiEx();
    for (const QString &s : sentences) {
        const double entries = double(sentences.count(s));
        // A sentence listed once must come up 300 to 500 times, one listed twice 600 to 1000. One
        // never drawn gives a ratio of 0 and fails. The spread of a single entry is about 20
        // draws, so the margin is wide, and the fixed seed repeats the same counts.
        EXPECT_NEAR(drawn.value(s) / (entries * 400.0), 1.0, 0.25) << s.toStdString();
    }

    // Two generators with the same seed must give the same sentences draw by draw.
    engine::Random again(7), replay(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(fraseConclusiva(again), fraseConclusiva(replay));
}

} // namespace
