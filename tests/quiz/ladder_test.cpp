/*
 * Checks where a right answer leads from each starting level, and that the confirmed and
 * reconfirmed flags are raised only on the steps into rightTwice and rightThrice.
 */
#include "quiz/Ladder.h"

#include <gtest/gtest.h>

using namespace quiz::ladder;

TEST(Ladder, RightAnswersClimbOneStepAtATime)
{
    struct Case {
        int from;
        int to;
        bool confirmed;
        bool reconfirmed;
    } cases[] = {
        { 0, rightOnce, false, false }, // never answered (NULL reads as 0)
        { wrong, rightOnce, false, false },
        { rightOnce, rightTwice, true, false },
        { rightTwice, rightThrice, false, true },
        { rightThrice, rightThrice, false, false }, // stays in its class
        { drawMark, 0, false, false }, // no class of the ladder
    };
    // At most one flag is set per step, so one answer can't be counted as both.
    for (const Case &c : cases) {
        const Climb climb = afterRight(c.from);
        EXPECT_EQ(climb.level, c.to) << c.from;
        EXPECT_EQ(climb.confirmed, c.confirmed) << c.from;
        EXPECT_EQ(climb.reconfirmed, c.reconfirmed) << c.from;
    }
}
