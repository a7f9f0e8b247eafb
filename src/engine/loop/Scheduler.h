#pragma once

#include <QtGlobal>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

// Bookkeeping of one running delayed step: what it waits for and which coroutine to resume.
struct StepRecord {
    enum class Wait { Running, Seconds, NextFrame, EndOfFrame, Until, Done };

    Component *owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> resumePoint;
    Wait wait = Wait::Running;
    double resumeAt = 0;
    std::uint64_t frameStamp = 0;
    std::function<bool()> condition;
    bool cancelled = false;
    bool running = false;
};

// The frame loop. Per frame: advance the clock, the per-frame step of every live component,
// every delayed step whose wait is over, then the end-of-frame waiters. The application feeds it
// the display's frame times; tests feed it a virtual clock.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler &) = delete;
    Scheduler &operator=(const Scheduler &) = delete;

    // Runs one frame that lasted dt seconds.
    void frame(double dt);
    // Runs frames of `step` seconds until `seconds` have passed (the last one shorter).
    void advance(double seconds, double step = 1.0 / 60.0);

    double time() const { return now; }
    // Duration of the last frame; 1/60 before the first one.
    double deltaTime() const { return delta; }
    std::uint64_t frameCount() const { return frames; }
    bool inFrame() const { return phase != Phase::Idle; }
    int runningSteps() const;

    // Work to do at fixed points of every frame, outside any component (scene switch, deferred
    // destruction). Runs in the order added.
    void onFrameStart(std::function<void()> work);
    void onFrameEnd(std::function<void()> work);

    // Used by Component and the waits.
    void attach(Component *component);
    void detach(Component *component);
    StepRecord *startStep(Component *owner, std::coroutine_handle<> root);
    void cancelSteps(Component *owner);
    void waitSeconds(StepRecord *record, double seconds);
    void waitNextFrame(StepRecord *record);
    void waitEndOfFrame(StepRecord *record);
    void waitUntil(StepRecord *record, std::function<bool()> condition);

private:
    enum class Phase { Idle, Update, Steps, EndOfFrame };

    void resume(const std::shared_ptr<StepRecord> &record);
    bool ready(const StepRecord &record) const;
    void sweep();

    double now = 0;
    double delta = 1.0 / 60.0;
    std::uint64_t frames = 0;
    Phase phase = Phase::Idle;
    std::vector<Component *> components;
    std::vector<std::shared_ptr<StepRecord>> steps;
    std::vector<std::function<void()>> startWork;
    std::vector<std::function<void()>> endWork;
};

} // namespace engine
