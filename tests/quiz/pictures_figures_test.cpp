// The picture rules and the figures of the result window.
#include "quiz/PictureRules.h"
#include "quiz/end/Figures.h"

#include <gtest/gtest.h>

using namespace quiz;

TEST(PictureRules, AReferenceIsAFileNameOnly)
{
    // A reference is refused when it is empty or holds a slash, a backslash, a double dot, a
    // question mark or a percent sign. Blanks inside a name are allowed.
    struct Case {
        const char *reference;
        bool ok;
    } cases[] = {
        { "101.png", true },
        { "2060101.png", true },
        { "schema elettrico.png", true },
        { "img/101.png", false },
        { "../basedati.db", false },
        { "..", false },
        { "C:\\foto.png", false },
        { "https://altrove.example/x.png", false },
        { "101.png?x=1", false },
        { "101%2F.png", false },
        { "", false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(isPictureFileName(QString::fromUtf8(c.reference)), c.ok) << c.reference;
}

TEST(PictureRules, TheHeightFollowsTheImageAtTheFixedWidth)
{
    // The height is the fixed width times the image's height over its width: 500 * 300 / 400 =
    // 375.
    EXPECT_EQ(pictureHeight(500, { 400, 300 }), 375);
    EXPECT_EQ(pictureHeight(353, { 600, 600 }), 353);
    EXPECT_EQ(pictureHeight(500, { 3, 2 }), 333); // whole pixels, rounded down
    // An image width of 0 would be a division by zero, so the result is empty instead of a number.
    EXPECT_EQ(pictureHeight(500, { 0, 300 }), std::nullopt);
    EXPECT_EQ(pictureHeight(500, {}), std::nullopt);
    EXPECT_EQ(pictureHeight(0, { 400, 300 }), std::nullopt);
}

TEST(Figures, CountsAndPercentagesOfARun)
{
    // an exam of 80 handed in after 60 answers, 45 right
    const quiz::end::ResultLabels f = quiz::end::figure({ 60, 45, 3, 1, 80 });
    EXPECT_EQ(f.StatisticheDomande, QStringLiteral("60"));
    // 60 answers of 80 questions are 75 percent.
    EXPECT_EQ(f.StatisticheDomande_P, QStringLiteral("75"));
    // Right answers are measured against all 80 questions, not the 60 answered: 45 / 80 is 56.25,
    // shown as 56.
    EXPECT_EQ(f.StatisticheEsatti_P, QStringLiteral("56"));
    EXPECT_EQ(f.StatisticheErrori, QStringLiteral("15"));
    // Wrong answers are measured against those given: 15 / 60 is 25 percent.
    EXPECT_EQ(f.StatistichePerce, QStringLiteral("25"));
    EXPECT_EQ(f.StatisticheConf, QStringLiteral("3"));
    EXPECT_EQ(f.StatisticheConf2, QStringLiteral("1"));
}

TEST(Figures, NothingToDivideByShowsZero)
{
    const quiz::end::ResultLabels none = quiz::end::figure({ 0, 0, 0, 0, 0 });
    EXPECT_EQ(none.StatisticheDomande_P, QStringLiteral("0"));
    EXPECT_EQ(none.StatisticheEsatti_P, QStringLiteral("0"));
    EXPECT_EQ(none.StatistichePerce, QStringLiteral("0"));
    // There are questions but no answers, so the share of wrong ones alone has a zero divisor.
    EXPECT_EQ(quiz::end::figure({ 0, 0, 0, 0, 20 }).StatistichePerce, QStringLiteral("0"));
}
