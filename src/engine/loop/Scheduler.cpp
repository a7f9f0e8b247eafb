#include "engine/loop/Scheduler.h"

#include "engine/loop/Component.h"
#include "engine/loop/Step.h"
#include "engine/loop/Waits.h"

#include <algorithm>

namespace engine {

Scheduler &detail::schedulerOf(const StepRecord &record)
{
    return record.owner->scheduler();
}

Scheduler::Scheduler() = default;

namespace {
// Ends a step now: its coroutine (with everything its frame holds) and its condition go.
void finish(StepRecord &record)
{
    if (record.root)
        record.root.destroy();
    record.root = {};
    record.condition = nullptr;
    record.wait = StepRecord::Wait::Done;
}
} // namespace

Scheduler::~Scheduler()
{
    for (auto &record : steps) {
        if (!record->running)
            finish(*record);
    }
}

void Scheduler::attach(Component *component)
{
    components.push_back(component);
}

void Scheduler::detach(Component *component)
{
    // Leave a hole while the update phase walks the list; the sweep closes it.
    auto it = std::find(components.begin(), components.end(), component);
    if (it != components.end())
        *it = nullptr;
}

int Scheduler::runningSteps() const
{
    return int(std::count_if(steps.begin(), steps.end(), [](const auto &r) {
        return !r->cancelled && r->wait != StepRecord::Wait::Done;
    }));
}

void Scheduler::onFrameStart(std::function<void()> work)
{
    startWork.push_back(std::move(work));
}
void Scheduler::onFrameEnd(std::function<void()> work)
{
    endWork.push_back(std::move(work));
}

StepRecord *Scheduler::startStep(Component *owner, std::coroutine_handle<> root)
{
    auto record = std::make_shared<StepRecord>();
    record->owner = owner;
    record->root = root;
    record->resumePoint = root;
    Step::Handle::from_address(root.address()).promise().record = record.get();
    steps.push_back(record);
    resume(record);
    return record.get();
}

void Scheduler::cancelSteps(Component *owner)
{
    for (auto &record : steps) {
        if (record->owner != owner || record->cancelled)
            continue;
        record->cancelled = true;
        // A step that is running right now is destroyed once it has suspended. Either way
        // nothing it holds waits for the end of the frame: by then the objects its condition
        // refers to (the QML engine's, at shutdown) may be gone.
        if (!record->running)
            finish(*record);
    }
}

void Scheduler::waitSeconds(StepRecord *record, double seconds)
{
    record->wait = StepRecord::Wait::Seconds;
    record->resumeAt = now + seconds;
}

void Scheduler::waitNextFrame(StepRecord *record)
{
    record->wait = StepRecord::Wait::NextFrame;
    record->frameStamp = frames + 1;
}

void Scheduler::waitEndOfFrame(StepRecord *record)
{
    record->wait = StepRecord::Wait::EndOfFrame;
    // Between frames, and from inside the end-of-frame phase itself, that is the next frame's end.
    const bool thisFrame = phase == Phase::Update || phase == Phase::Steps;
    record->frameStamp = thisFrame ? frames : frames + 1;
}

void Scheduler::waitUntil(StepRecord *record, std::function<bool()> condition)
{
    record->wait = StepRecord::Wait::Until;
    record->condition = std::move(condition);
}

void Scheduler::resume(const std::shared_ptr<StepRecord> &record)
{
    if (record->cancelled || !record->root)
        return;
    record->wait = StepRecord::Wait::Running;
    record->condition = nullptr;
    record->running = true;
    record->resumePoint.resume();
    record->running = false;
    if (record->root.done())
        record->wait = StepRecord::Wait::Done;
    if (record->wait == StepRecord::Wait::Done || record->cancelled)
        finish(*record);
}

bool Scheduler::ready(const StepRecord &record) const
{
    if (record.cancelled || !record.root)
        return false;
    switch (record.wait) {
    case StepRecord::Wait::Seconds:
        return now >= record.resumeAt - 1e-9; // summed frame times drift by a few ulps
    case StepRecord::Wait::NextFrame:
        return frames >= record.frameStamp;
    case StepRecord::Wait::Until:
        return record.condition && record.condition();
    default:
        return false;
    }
}

void Scheduler::frame(double dt)
{
    now += dt;
    delta = dt;
    ++frames;

    for (std::size_t i = 0; i < startWork.size(); ++i)
        startWork[i]();

    phase = Phase::Update;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (Component *component = components[i])
            component->update();
    }

    // Steps started during this phase run their first part at once and wait for a later frame.
    phase = Phase::Steps;
    const auto waiting = steps;
    for (const auto &record : waiting) {
        if (ready(*record))
            resume(record);
    }

    phase = Phase::EndOfFrame;
    const auto atEnd = steps;
    for (const auto &record : atEnd) {
        if (!record->cancelled && record->root && record->wait == StepRecord::Wait::EndOfFrame
            && record->frameStamp <= frames)
            resume(record);
    }
    phase = Phase::Idle;

    for (std::size_t i = 0; i < endWork.size(); ++i)
        endWork[i]();
    sweep();
}

void Scheduler::advance(double seconds, double step)
{
    // Whole frames, then one shorter frame for the rest; the tolerance keeps 0.5 / (1/60)
    // at 30 frames despite rounding.
    double left = seconds;
    while (left > 1e-9) {
        const double dt = left < step + 1e-9 ? left : step;
        frame(dt);
        left -= dt;
    }
}

void Scheduler::sweep()
{
    std::erase_if(steps, [](const auto &r) { return !r->root && !r->running; });
    std::erase(components, nullptr);
}

} // namespace engine
