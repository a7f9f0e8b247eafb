#pragma once

#include "engine/loop/Scheduler.h"
#include "engine/loop/Step.h"

#include <functional>
#include <type_traits>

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

namespace detail {
inline auto waitUntil(std::function<bool()> condition)
{
    return Wait { [c = std::move(condition)](StepRecord &r) mutable {
        schedulerOf(r).waitUntil(&r, std::move(c));
    } };
}
} // namespace detail

// Resumes in the first frame in which `condition` holds (checked once per frame). The condition
// goes as soon as the step resumes or ends.
//
// A condition that holds objects (captures by value) is named before the co_await:
//     auto answered = [reply] { return reply->done; };
//     co_await waitUntil(answered);
// g++ 12 copies a capturing lambda written inside a co_await expression bit by bit and destroys
// both copies, so its captures would be released twice.
template<class Condition> auto waitUntil(Condition &&condition)
{
    static_assert(std::is_lvalue_reference_v<
                      Condition> || std::is_trivially_copyable_v<std::remove_cvref_t<Condition>>,
                  "name a condition that holds objects before co_await (see waitUntil)");
    return detail::waitUntil(std::function<bool()>(std::forward<Condition>(condition)));
}

// A wait of k frame times: k times the duration of the last frame.
inline auto waitFrameTimes(const Scheduler &scheduler, double k)
{
    return waitSeconds(k * scheduler.deltaTime());
}

} // namespace engine
