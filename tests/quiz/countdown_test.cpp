// The exam countdown on the virtual clock.
#include "engine/loop/Scheduler.h"
#include "quiz/Timer.h"

#include <gtest/gtest.h>
#include <optional>

using namespace quiz;

namespace {

// The countdown as the quiz screen sets it up: Minutes from TempoQuiz, running, not held.
struct Countdown1 {
    // The timer is built from the clock and the state, so both are declared before it. They are
    // then constructed first and destroyed last.
    engine::Scheduler clock;
    TimerState state;
    QString label;
    // Stays empty until the countdown reaches zero, then holds the virtual time of that moment.
    std::optional<double> zeroAt;
    Timer timer;

    // The callbacks capture this, so an instance must stay where it was built and not be copied or
    // moved.
    explicit Countdown1(int TempoQuiz)
        : timer(
            clock, state, [this](const QString &t) { label = t; },
            [this] { zeroAt = clock.time(); })
    {
        state.Minutes = float(examMinutes(TempoQuiz));
        state.Enable = true;
        state.Pause = false;
        // The timer writes its first text only when a frame runs, so the starting label is set by
        // hand.
        label = setupText(state.Minutes);
        timer.begin();
    }
};

TEST(Countdown, OneMinuteRunsOutAfterFiftyNineSeconds)
{
    Countdown1 c(1);
    EXPECT_EQ(c.label, QStringLiteral("1:00"));
    // The very first frame already takes one second, which is why a minute lasts 59 seconds of
    // clock time.
    c.clock.frame(1.0 / 60);
    EXPECT_EQ(c.label, QStringLiteral("00:59"));
    // The spare half second keeps the check away from a tick: 29 whole seconds leave 59 - 29 = 30.
    c.clock.advance(29.5);
    EXPECT_EQ(c.label, QStringLiteral("00:30"));
    c.clock.advance(40);
    ASSERT_TRUE(c.zeroAt);
    // Time moves in frames, so zero may be noticed up to two frames late.
    EXPECT_NEAR(*c.zeroAt, 59.0, 2.0 / 60);
    EXPECT_EQ(c.label, QStringLiteral("00:00"));
    EXPECT_FALSE(c.state.Enable);
}

TEST(Countdown, TheFirstFrameTurnsTheFullTimeIntoFiftyNineSeconds)
{
    Countdown1 c(60);
    EXPECT_EQ(c.label, QStringLiteral("60:00"));
    c.clock.frame(1.0 / 60);
    EXPECT_EQ(c.label, QStringLiteral("59:59"));
    // 65 whole seconds after 59:59 is 58:54, which also crosses a minute boundary.
    c.clock.advance(65.5);
    EXPECT_EQ(c.label, QStringLiteral("58:54"));
}

TEST(Countdown, AHeldCountdownDoesNotMove)
{
    Countdown1 c(45);
    c.clock.advance(10);
    const QString before = c.label;
    c.state.Pause = true;
    c.clock.advance(20);
    EXPECT_EQ(c.label, before);
    c.state.Pause = false;
    // Slightly more than one second, so that at least one tick falls after the hold ends.
    c.clock.advance(1.05);
    EXPECT_NE(c.label, before);
}

TEST(Countdown, AStoppedCountdownRunsAgainOnlyWhenEnabled)
{
    Countdown1 c(10);
    c.clock.advance(2);
    c.state.Enable = false;
    const QString before = c.label;
    c.clock.advance(5);
    EXPECT_EQ(c.label, before);
    c.state.Enable = true;
    c.clock.advance(1.1);
    EXPECT_NE(c.label, before);
}

TEST(Countdown, ALongFrameTakesOnlyOneSecond)
{
    Countdown1 c(5);
    c.clock.frame(1.0 / 60);
    EXPECT_EQ(c.label, QStringLiteral("04:59"));
    c.clock.frame(1.0 / 60);
    // However long a frame lasts, it takes one second at most, so the label goes to 04:58 and not
    // to 04:28.
    c.clock.frame(30); // the phone slept
    c.clock.frame(1.0 / 60);
    EXPECT_EQ(c.label, QStringLiteral("04:58"));
}

TEST(Countdown, AStoredTimeOfZeroOrLessIsOneMinute)
{
    for (int stored : { 0, -5 }) {
        Countdown1 c(stored);
        EXPECT_EQ(c.label, QStringLiteral("1:00"));
        c.clock.advance(61);
        EXPECT_TRUE(c.zeroAt);
    }
}

TEST(Countdown, TheStartStepEnablesTheCountdownAfterOneSecond)
{
    engine::Scheduler clock;
    TimerState state;
    // Enable is left at its default here. The timer's own start step turns it on about a second
    // after begin(), and until then only the label is rewritten.
    state.Minutes = 3;
    QString label = QStringLiteral("3:00");
    Timer timer(
        clock, state, [&](const QString &t) { label = t; }, [] {});
    timer.begin();
    clock.advance(0.06);
    EXPECT_EQ(label, QStringLiteral("03:00"));
    EXPECT_FALSE(state.Enable);
    clock.advance(1.0);
    EXPECT_TRUE(state.Enable);
    clock.advance(0.1);
    EXPECT_EQ(label, QStringLiteral("02:59"));
}

TEST(Countdown, TimeTakenFromTheLabel)
{
    // Time taken is the full time minus the label: 60:00 - 57:30 = 2:30. A label above the full
    // time or one that is no time gives dashes, and a stored 0 counts as one minute, so 00:30
    // leaves 0:30.
    struct Case {
        const char *label;
        int TempoQuiz;
        const char *taken;
    } cases[] = {
        { "57:00", 60, "3:00" },  { "57:30", 60, "2:30" },    { "60:00", 60, "0:00" },
        { "00:00", 45, "45:00" }, { "44:55", 45, "0:05" },    { "61:00", 60, "-:--" },
        { "00:30", 0, "0:30" },   { "sessanta", 60, "-:--" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(tempoImpiegato(QString::fromLatin1(c.label), c.TempoQuiz),
                  QString::fromLatin1(c.taken))
            << c.label;
}

TEST(Countdown, TheLabelHasAtLeastTwoDigitsEach)
{
    Countdown c;
    TimerState s;
    s.Minutes = 9;
    c.seconds = 5;
    EXPECT_EQ(c.text(s), QStringLiteral("09:05"));
    s.Minutes = 120;
    c.seconds = 0;
    EXPECT_EQ(c.text(s), QStringLiteral("120:00"));
}

} // namespace
