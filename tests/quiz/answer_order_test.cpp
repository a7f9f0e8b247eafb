// The answer order of a question: offered answers, shuffle, permutation codes, the right row.
#include "core/Scrambling.h"
#include "engine/Random.h"
#include "quiz/AnswerOrder.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace quiz;

namespace {

// Slots with no text given, and slots given nullptr, hold a null QString. At most five texts may
// be passed, since a sixth would be written past the end of the array.
std::array<QString, 5> answers(std::initializer_list<const char *> texts)
{
    std::array<QString, 5> a;
    size_t i = 0;
    for (const char *t : texts)
        a[i++] = t ? QString::fromUtf8(t) : QString();
    return a;
}

TEST(AnswerOrder, OfferedAnswers)
{
    // Blank text counts as missing just as null does. The count stops at the first gap after the
    // third answer, so a, b, c, blank, e gives 3 and not 4.
    struct Case {
        std::array<QString, 5> a;
        int offered;
    } cases[] = {
        { answers({ "a", "b", "c" }), 3 },
        { answers({ "a", "b", "c", "d" }), 4 },
        { answers({ "a", "b", "c", "d", "  " }), 4 },
        { answers({ "a", "b", "c", "d", "e" }), 5 },
        // a fifth answer without a fourth is not offered
        { answers({ "a", "b", "c", " ", "e" }), 3 },
        { answers({ "a", "b", "c", nullptr, "e" }), 3 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(offeredCount(c.a), c.offered);
}

TEST(AnswerOrder, WellFormedWhenCorrettaNamesAnOfferedAnswer)
{
    const auto four = answers({ "a", "b", "c", "d" });
    // Only three answers are offered here, because the empty fourth hides "e". Corretta 4 and 5
    // are therefore both refused, although slot five holds a text.
    const auto three = answers({ "a", "b", "c", "", "e" });
    struct Case {
        std::array<QString, 5> a;
        int corretta;
        bool ok;
    } cases[] = {
        { four, 1, true },   { four, 4, true },
        { four, 5, false },  { four, 0, false },
        { four, -1, false }, { four, 6, false },
        { three, 4, false }, { three, 5, false },
        { three, 3, true },  { answers({ "a", nullptr, "c" }), 1, false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(isWellFormed(c.a, c.corretta), c.ok) << c.corretta;
}

TEST(AnswerOrder, PermutationCodes)
{
    // answers shown in the order 3, 1, 2: stored 1 on row 2, 2 on row 3, 3 on row 1
    EXPECT_EQ(permutationCode({ 2, 3, 1 }), 231);
    // Digit k of the code is the row of stored answer k, and the second argument says how many
    // digits the code must have.
    EXPECT_EQ(rowsOfCode(231, 3), (QList<int> { 2, 3, 1 }));
    EXPECT_EQ(rowsOfCode(54321, 5), (QList<int> { 5, 4, 3, 2, 1 }));
    // An empty list means a refused code. With three answers 0, 23, 2301 and 2310 have the wrong
    // number of digits, 221 uses row 2 twice, and 124 names a row 4 that does not exist.
    for (int bad : { 0, 231 * 10, 23, 221, 124, 2301 })
        EXPECT_TRUE(rowsOfCode(bad, 3).isEmpty()) << bad;
}

TEST(AnswerOrder, StoredOrderShowsTheOfferedAnswersAsStored)
{
    const AnswerLayout l = storedOrder(answers({ "a", "b", "c", "", "e" }), 2);
    EXPECT_EQ(l.rows, answers({ "a", "b", "c" }));
    EXPECT_EQ(l.rightRow, 2);
    // Code 0 marks the stored order, so it can't be confused with a drawn one, whose digits start
    // at 1.
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.TemV2, (QStringList { "a", "b", "c" }));
    EXPECT_EQ(l.storedOfRow(3), 3);
    // Rows without an answer map to stored number 0.
    EXPECT_EQ(l.storedOfRow(4), 0);
}

TEST(AnswerOrder, AShuffleIsReplayedFromItsCode)
{
    engine::Random random(7);
    const auto a = answers({ "uno", "due", "tre", "quattro", "cinque" });
    // Passing 0 as the code asks for a new draw, while a non-zero code asks for that same order
    // again.
    const AnswerLayout first = shuffledOrder(a, 4, 0, random);
    ASSERT_NE(first.code, 0);
    // The generator has moved on since the first call, so an equal layout can only come from the
    // code.
    const AnswerLayout again = shuffledOrder(a, 4, first.code, random);
    EXPECT_EQ(again.rows, first.rows);
    EXPECT_EQ(again.rightRow, first.rightRow);
    EXPECT_EQ(again.code, first.code);
    EXPECT_EQ(first.rows[size_t(first.rightRow - 1)], QStringLiteral("quattro"));
    // the code says where each stored answer went
    const QList<int> rows = rowsOfCode(first.code, 5);
    // Rows count from 1 and the array from 0. With code 31254, stored answer 1 is on row 3, so
    // first.rows[2] must be "uno".
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(first.rows[size_t(rows[k] - 1)], a[size_t(k)]);
}

TEST(AnswerOrder, EveryOrderCanBeDrawnAndTheSameSeedDrawsTheSame)
{
    const auto a = answers({ "a", "b", "c" });
    engine::Random random(1);
    QSet<int> codes;
    // Six orders are possible, so 600 draws from a fixed seed give each about a hundred chances
    // and the outcome repeats from run to run.
    for (int i = 0; i < 600; ++i)
        codes.insert(shuffledOrder(a, 1, 0, random).code);
    EXPECT_EQ(codes, (QSet<int> { 123, 132, 213, 231, 312, 321 }));

    // Both generators make the same calls in the same order, which keeps their sequences in step.
    engine::Random one(99);
    engine::Random two(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(shuffledOrder(a, 1, 0, one).code, shuffledOrder(a, 1, 0, two).code);
}

TEST(AnswerOrder, TwoAnswersWithTheSameTextKeepRowsOfTheirOwn)
{
    engine::Random random(3);
    const auto a = answers({ "Nessuna delle altre", "Vero", "Nessuna delle altre", "Falso" });
    for (int i = 0; i < 50; ++i) {
        const AnswerLayout l = shuffledOrder(a, 3, 0, random);
        QSet<int> stored;
        for (int row = 1; row <= 4; ++row)
            stored.insert(l.storedOfRow(row));
        // Answers 1 and 3 share a text. If a row were traced back by its text, one number would
        // turn up twice and the set would shrink to three.
        EXPECT_EQ(stored, (QSet<int> { 1, 2, 3, 4 }));
        EXPECT_EQ(l.storedOfRow(l.rightRow), 3);
        const AnswerLayout back = shuffledOrder(a, 3, l.code, random);
        EXPECT_EQ(back.rightRow, l.rightRow);
    }
}

TEST(AnswerOrder, AQuestionWithoutItsRightAnswerIsShownInStoredOrderAndNothingIsRight)
{
    engine::Random random(5);
    // With three answers offered, none of these values names one of them. Right row 0 then matches
    // no row, since rows start at 1.
    for (int corretta : { 0, 4, 5, 9 }) {
        const AnswerLayout l = shuffledOrder(answers({ "a", "b", "c" }), corretta, 0, random);
        EXPECT_EQ(l.rows, answers({ "a", "b", "c" }));
        EXPECT_FALSE(l.judgeable());
        EXPECT_EQ(l.rightRow, 0);
    }
}

TEST(AnswerOrder, AnswersOneAndThreeAreUnscrambled)
{
    const QString key = QStringLiteral("chiave");
    core::RISPOSTE r;
    // Answers 1 and 3 go in scrambled and 2 and 4 in plain text, so reading all four the same way
    // would spoil two of them.
    r.risposta1 = core::EncryptDecrypt(QStringLiteral("perché"), key);
    r.risposta2 = QStringLiteral("così");
    r.risposta3 = core::EncryptDecrypt(QStringLiteral("già"), key);
    r.risposta4 = QStringLiteral("più");
    EXPECT_EQ(storedAnswers(r, key), answers({ "perché", "così", "già", "più" }));
}

} // namespace
