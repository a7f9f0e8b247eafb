#pragma once

#include "engine/loop/Scheduler.h"
#include "engine/loop/Step.h"

#include <functional>

// What a delayed step can co_await. Each wait is checked once per frame by the scheduler that
// runs the step.
namespace engine {

namespace detail {
template<class Arm> struct Wait {
    Arm arm;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Step::Handle h)
    {
        StepRecord *record = h.promise().record;
        record->resumePoint = h;
        arm(*record);
    }
    void await_resume() const noexcept { }
};
template<class Arm> Wait(Arm) -> Wait<Arm>;
Scheduler &schedulerOf(const StepRecord &record);
} // namespace detail

// Resumes in the first frame at which `seconds` have passed since the wait began.
inline auto waitSeconds(double seconds)
{
    return detail::Wait { [seconds](StepRecord &r) {
        detail::schedulerOf(r).waitSeconds(&r, seconds);
    } };
}

// Resumes in the next frame, after the per-frame steps.
inline auto nextFrame()
{
    return detail::Wait { [](StepRecord &r) { detail::schedulerOf(r).waitNextFrame(&r); } };
}

// Resumes at the end of the current frame (of the next one when awaited between frames).
inline auto endOfFrame()
{
    return detail::Wait { [](StepRecord &r) { detail::schedulerOf(r).waitEndOfFrame(&r); } };
}

// Resumes in the first frame in which `condition` holds (checked once per frame).
inline auto waitUntil(std::function<bool()> condition)
{
    return detail::Wait { [c = std::move(condition)](StepRecord &r) mutable {
        detail::schedulerOf(r).waitUntil(&r, std::move(c));
    } };
}

// A wait of k frame times: k times the duration of the last frame.
inline auto waitFrameTimes(const Scheduler &scheduler, double k)
{
    return waitSeconds(k * scheduler.deltaTime());
}

} // namespace engine
