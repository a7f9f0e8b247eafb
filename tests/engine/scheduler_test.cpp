/*
 * Drives the scheduler by hand with frames of chosen length, so waits, sub-steps, cancellation and
 * failures are checked in virtual time, without sleeping. Steps are coroutines started on a
 * Recorder: each runs up to its first wait inside start() and goes on only when frame() or
 * advance() moves the clock. Updates and steps write to one log or set locals, and the order of
 * the entries shows the order within a frame. The scheduler and the log are declared before the
 * component built on them, so they outlive it.
 */
#include "LogCapture.h"
#include "engine/loop/Component.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/ScopedSwitch.h"
#include "engine/loop/Waits.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A component that writes down its per-frame steps and lets tests start steps on it.
struct Recorder : Component {
    explicit Recorder(Scheduler &scheduler, std::vector<std::string> &log)
        : Component(scheduler)
        , log(log)
    {
    }
    void update() override { log.push_back("update"); }
    // A reference, so the entries can still be read after the component is destroyed, and two
    // recorders can share one log.
    std::vector<std::string> &log;
};

// Frame number (1-based) at which a step that waited once was resumed; 0 if never.
struct Probe {
    std::uint64_t resumedAt = 0;
};

// The coroutine keeps references to the scheduler and the probe, which must last as long as it can
// be resumed; the seconds are copied into its frame.
Step waitThenMark(Scheduler &scheduler, double seconds, Probe &probe)
{
    co_await waitSeconds(seconds);
    probe.resumedAt = scheduler.frameCount();
}

} // namespace

struct SecondsCase {
    double frameTime;
    double wait;
    std::uint64_t expectedFrame;
};

class WaitSecondsTest : public ::testing::TestWithParam<SecondsCase> { };

TEST_P(WaitSecondsTest, ResumesInTheFirstFrameAtWhichTheTimeHasPassed)
{
    // given
    const SecondsCase c = GetParam();
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder owner(scheduler, log);
    Probe probe;
    // when
    owner.start(waitThenMark(scheduler, c.wait, probe));
    // The bound of 200 frames only stops a step that never resumes; the longest case needs 129.
    for (int i = 0; i < 200 && probe.resumedAt == 0; ++i)
        scheduler.frame(c.frameTime);
    // then
    EXPECT_EQ(probe.resumedAt, c.expectedFrame);
}

// The expected frame is the wait divided by the frame time, rounded up, and at least 1. For 0.25 s
// in frames of 0.1 s the time is 0.2 after frame 2, too early, and 0.3 after frame 3. For 4.3 s at
// 30 frames a second it is 4.3 * 30 = 129.
INSTANTIATE_TEST_SUITE_P(
    Timings, WaitSecondsTest,
    ::testing::Values(SecondsCase { 1.0 / 60, 0.5, 30 }, // exactly 30 frames despite rounding
                      SecondsCase { 1.0 / 60, 0.6, 36 }, SecondsCase { 0.1, 0.25, 3 },
                      SecondsCase { 0.1, 0.0, 1 }, // a zero wait still gives the frame back
                      SecondsCase { 0.5, 0.5, 1 }, SecondsCase { 1.0 / 30, 4.3, 129 }));

TEST(Scheduler, RunsUpdatesThenDelayedStepsThenEndOfFrameWaiters)
{
    // given
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder owner(scheduler, log);
    // The lambda is a named local because a coroutine lambda's captures stay in the lambda object,
    // not in the coroutine's frame; a temporary would be gone by the first resumption. The same
    // holds for the other capturing steps below.
    auto step = [&]() -> Step {
        log.push_back("start");
        co_await nextFrame();
        log.push_back("next frame");
        co_await endOfFrame();
        log.push_back("end of frame");
        co_await nextFrame();
        log.push_back("frame after");
    };
    // when
    owner.start(step());
    // Frame 1 covers two waits: the end of frame awaited during the delayed steps is that same
    // frame's end. The next frame awaited from there can only be frame 2.
    scheduler.frame(0.016);
    scheduler.frame(0.016);
    // then: the start part runs at once; each resumption follows that frame's updates
    EXPECT_EQ(log,
              (std::vector<std::string> { "start", "update", "next frame", "end of frame", "update",
                                          "frame after" }));
}

TEST(Scheduler, EndOfFrameAwaitedBetweenFramesWaitsForTheNextFrameEnd)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder owner(scheduler, log);
    auto step = [&]() -> Step {
        co_await endOfFrame();
        log.push_back("end");
    };
    owner.start(step());
    // Being between two frames does not count as the end of one, so the step is still waiting
    // after start().
    EXPECT_TRUE(log.empty());
    scheduler.frame(0.016);
    EXPECT_EQ(log, (std::vector<std::string> { "update", "end" }));
}

TEST(Scheduler, WaitUntilIsCheckedOncePerFrame)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder owner(scheduler, log);
    int checks = 0;
    bool open = false;
    std::uint64_t resumed = 0;
    auto step = [&]() -> Step {
        co_await waitUntil([&] {
            ++checks;
            return open;
        });
        resumed = scheduler.frameCount();
    };
    owner.start(step());
    scheduler.frame(0.1);
    scheduler.frame(0.1);
    open = true;
    scheduler.frame(0.1);
    scheduler.frame(0.1);
    // The condition is not tried inside start() but once in each frame: false in 1 and 2, true in
    // 3. The fourth frame no longer asks, so the count stays at 3.
    EXPECT_EQ(resumed, 3u);
    EXPECT_EQ(checks, 3);
}

TEST(Scheduler, AWaitOfKFrameTimesLastsKTimesTheLastFrame)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder owner(scheduler, log);
    double resumedAt = -1;
    auto step = [&]() -> Step {
        co_await waitFrameTimes(scheduler, 3);
        resumedAt = scheduler.time();
    };
    // This frame has to come before start(), as the wait takes its length from the last frame at
    // the moment it is awaited.
    scheduler.frame(0.1); // the last frame lasted 0.1 s
    owner.start(step());
    scheduler.advance(1.0, 0.05);
    // The wait is fixed at 3 * 0.1 = 0.3 s from time 0.1, though the frames that follow last 0.05
    // s. Counting three frames instead would resume at 0.25.
    EXPECT_NEAR(resumedAt, 0.1 + 0.3, 1e-9);
}

TEST(Scheduler, AStepEndsWithItsComponentAndReleasesWhatItHolds)
{
    // given
    Scheduler scheduler;
    std::vector<std::string> log;
    auto owner = std::make_unique<Recorder>(scheduler, log);
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    bool resumed = false;
    // Taken by value, so the pointer lives in the coroutine's frame and is released when that
    // frame is destroyed.
    auto step = [&](std::shared_ptr<int> keep) -> Step {
        co_await waitSeconds(0.5);
        resumed = *keep == 7;
    };
    // The move leaves the test without a share, which makes the step the sole owner and the weak
    // pointer a witness of its frame.
    owner->start(step(std::move(held)));
    scheduler.advance(0.25);
    ASSERT_FALSE(watch.expired());
    // when
    owner.reset();
    // The clock reaches 1.25 s, well past the 0.5 s wait, so a step that had survived would have
    // resumed.
    scheduler.advance(1.0);
    // then
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(scheduler.runningSteps(), 0);
}

TEST(Scheduler, AStepThatEndsItsOwnComponentStopsAtItsNextWait)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    auto owner = std::make_unique<Recorder>(scheduler, log);
    Recorder *raw = owner.get();
    int after = 0;
    auto step = [&]() -> Step {
        co_await nextFrame();
        // The step is running when it is stopped, so its frame cannot be destroyed on the spot; it
        // goes on to the next co_await and is never resumed from there, which leaves the count at
        // 1.
        raw->stopAllSteps();
        ++after; // the rest of this part still runs
        co_await nextFrame();
        ++after;
    };
    owner->start(step());
    scheduler.advance(0.1);
    EXPECT_EQ(after, 1);
}

TEST(Scheduler, ASubStepRunsToItsEndBeforeTheCallerGoesOn)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder owner(scheduler, log);
    auto inner = [&]() -> Step {
        log.push_back("inner start");
        co_await waitSeconds(0.2);
        log.push_back("inner end");
    };
    auto outer = [&]() -> Step {
        co_await inner();
        log.push_back("outer goes on");
    };
    owner.start(outer());
    scheduler.advance(0.1, 0.1);
    // The sub-step's first part runs inside start(), before the first update. Its 0.2 s are over
    // in the second frame, and the caller goes on in that same frame.
    EXPECT_EQ(log, (std::vector<std::string> { "inner start", "update" }));
    scheduler.advance(0.1, 0.1);
    EXPECT_EQ(log.back(), "outer goes on");
}

TEST(Scheduler, AStepStartedByAnotherRunsItsFirstPartAtOnce)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder owner(scheduler, log);
    auto second = [&]() -> Step {
        log.push_back("second");
        co_await nextFrame();
        log.push_back("second again");
    };
    auto first = [&]() -> Step {
        co_await nextFrame();
        // start() returns once the new step reaches its first wait. That wait, begun in the middle
        // of frame 1, is not served until frame 2.
        owner.start(second());
        log.push_back("first after start");
    };
    owner.start(first());
    scheduler.frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string> { "update", "second", "first after start" }));
    scheduler.frame(0.1);
    EXPECT_EQ(log.back(), "second again");
}

TEST(Scheduler, AFailingStepIsLoggedAndEndsAlone)
{
    LogCapture capture;
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder owner(scheduler, log);
    auto failing = [&]() -> Step {
        co_await nextFrame();
        throw std::runtime_error("disk full");
    };
    owner.start(failing());
    scheduler.frame(0.1);
    scheduler.frame(0.1);
    EXPECT_TRUE(capture.contains(QStringLiteral("Delayed step failed: disk full")));
    EXPECT_EQ(scheduler.runningSteps(), 0);
    // One update for each frame, the one after the failure included.
    EXPECT_EQ(log.size(), 2u); // the component still runs
}

TEST(Scheduler, ManyStepsOfOneComponentEndTogether)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    auto owner = std::make_unique<Recorder>(scheduler, log);
    Recorder other(scheduler, log);
    int resumed = 0;
    auto step = [&]() -> Step {
        co_await waitSeconds(1);
        ++resumed;
    };
    for (int i = 0; i < 5; ++i)
        owner->start(step());
    other.start(step());
    EXPECT_EQ(scheduler.runningSteps(), 6);
    owner.reset();
    scheduler.advance(1.5);
    // The five steps of the destroyed component are gone, and only the one on the other component
    // reaches its second.
    EXPECT_EQ(resumed, 1);
}

TEST(Scheduler, ASubStepsExceptionComesOutOfTheCallersAwait)
{
    // given: a sub-step that fails after a wait, awaited two levels down
    LogCapture capture;
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder owner(scheduler, log);
    std::string caught;
    auto inner = [&]() -> Step {
        co_await nextFrame();
        throw std::runtime_error("disk full");
    };
    // With no handler of its own, this step ends at the await and passes the exception up to its
    // caller.
    auto middle = [&]() -> Step {
        co_await inner();
        log.push_back("middle goes on"); // must not run
    };
    auto outer = [&]() -> Step {
        try {
            co_await middle();
        } catch (const std::runtime_error &error) {
            caught = error.what();
        }
        // C++ does not allow co_await inside a handler, so the wait comes after it. It also shows
        // that a step which caught a failure can go on waiting as usual.
        co_await nextFrame();
        log.push_back("outer goes on");
    };
    // when
    owner.start(outer());
    scheduler.frame(0.1);
    scheduler.frame(0.1);
    // then: the caller sees the failure, nothing after the failed await runs, nothing is logged
    EXPECT_EQ(caught, "disk full");
    // Frame 1 gives an update and then the failure, caught without an entry; frame 2 gives an
    // update and the last line.
    EXPECT_EQ(log, (std::vector<std::string> { "update", "update", "outer goes on" }));
    EXPECT_FALSE(capture.contains(QStringLiteral("Delayed step failed")));
    EXPECT_EQ(scheduler.runningSteps(), 0);
}

TEST(Scheduler, AnUncaughtSubStepFailureEndsTheWholeStepAndIsLoggedOnce)
{
    LogCapture capture;
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder owner(scheduler, log);
    auto inner = [&]() -> Step {
        throw std::runtime_error("no such table");
        // Never reached, but it makes the lambda a coroutine. Without it the body would be a plain
        // function, and the exception would leave the call itself instead of the await.
        co_return;
    };
    auto outer = [&]() -> Step {
        co_await inner();
        log.push_back("outer goes on");
    };
    // Nothing waits before the throw, so the failure happens inside start(), which must not let it
    // out to the test.
    owner.start(outer());
    scheduler.frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string> { "update" }));
    EXPECT_EQ(capture.lines().count(QStringLiteral("Delayed step failed: no such table")), 1);
    EXPECT_EQ(scheduler.runningSteps(), 0);
}

struct SwitchEnd {
    const char *how;
    bool cancel; // the component ends while the step waits
    bool fail; // the step throws after its wait
};

class ScopedSwitchTest : public ::testing::TestWithParam<SwitchEnd> { };

TEST_P(ScopedSwitchTest, AFlagRaisedAcrossWaitsIsLoweredHoweverTheStepEnds)
{
    // given: a step that raises a flag and a switch, and waits in a sub-step
    const SwitchEnd c = GetParam();
    LogCapture capture;
    Scheduler scheduler;
    std::vector<std::string> log;
    auto owner = std::make_unique<Recorder>(scheduler, log);
    bool running = false;
    std::vector<bool> awake;
    auto wait = [&]() -> Step {
        co_await waitSeconds(0.5);
        if (c.fail)
            throw std::runtime_error("disk full");
    };
    auto step = [&]() -> Step {
        // Both switches live in the outer step's frame while the wait is in the sub-step's. On
        // cancellation the outer frame must therefore be destroyed too, or the flag would stay
        // raised.
        const ScopedSwitch busy(running);
        const ScopedSwitch keepAwake([&](bool on) { awake.push_back(on); });
        co_await wait();
    };
    owner->start(step());
    scheduler.advance(0.25);
    // At 0.25 s of the 0.5 s wait the step is suspended with both switches on.
    ASSERT_TRUE(running);
    ASSERT_EQ(awake, std::vector<bool> { true });
    // when
    if (c.cancel)
        owner.reset();
    // The time is now 0.75 s, so the step has returned or thrown unless it was cancelled.
    scheduler.advance(0.5);
    // then
    EXPECT_FALSE(running) << c.how;
    // Exactly one false: the function is called once on the way in and once on the way out,
    // however the step ended.
    EXPECT_EQ(awake, (std::vector<bool> { true, false })) << c.how;
    EXPECT_EQ(capture.contains(QStringLiteral("Delayed step failed: disk full")), c.fail) << c.how;
}

INSTANTIATE_TEST_SUITE_P(Ends, ScopedSwitchTest,
                         ::testing::Values(SwitchEnd { "returned", false, false },
                                           SwitchEnd { "threw", false, true },
                                           SwitchEnd { "cancelled", true, false }));

TEST(Scheduler, ACancelledStepReleasesItsConditionAtOnce)
{
    // given: a step waiting on a condition that holds a shared object, and one that holds
    // another in its own frame
    Scheduler scheduler;
    std::vector<std::string> log;
    auto owner = std::make_unique<Recorder>(scheduler, log);
    auto inCondition = std::make_shared<int>(1);
    auto inFrame = std::make_shared<int>(2);
    const std::weak_ptr<int> watchCondition = inCondition;
    const std::weak_ptr<int> watchFrame = inFrame;
    // This lambda captures nothing and takes both pointers by value, so the coroutine's frame owns
    // them.
    auto step = [](std::shared_ptr<int> held, std::shared_ptr<int> kept) -> Step {
        // The condition holds its own copy of the pointer. The object is freed only when every
        // copy is gone, including one kept for the wait itself.
        auto released = [held] { return *held == 0; };
        co_await waitUntil(released);
        *kept = 0;
    };
    // Both pointers are moved in, so the test keeps only the weak ones.
    owner->start(step(std::move(inCondition), std::move(inFrame)));
    // One frame lets the condition be tried. The value is 1, so it is false and the step stays
    // waiting.
    scheduler.frame(0.1);
    ASSERT_FALSE(watchCondition.expired());
    // when: cancelled between frames (as at the engine's end, when no frame follows)
    owner.reset();
    // then
    EXPECT_TRUE(watchCondition.expired());
    EXPECT_TRUE(watchFrame.expired());
}
