/*
 * Runs the countdown in two parts that share the TimerState: a start step raises Enable after its
 * waits, and the frame update ticks only from then on and while Pause is off.
 */
#include "quiz/Timer.h"

#include "engine/loop/Waits.h"
#include "quiz/QuizLog.h"

namespace quiz {

Timer::Timer(engine::Scheduler &scheduler, TimerState &state, Show show, TimeUp timeUp)
    : Component(scheduler)
    , state(state)
    , show(std::move(show))
    , timeUp(std::move(timeUp))
{
}

void Timer::begin()
{
    start(startStep());
}

engine::Step Timer::startStep()
{
    co_await engine::waitSeconds(0.05);
    show(clock.text(state));
    co_await engine::waitSeconds(1);
    state.Enable = true;
}

void Timer::update()
{
    if (!state.Enable || state.Pause)
        return;
    const bool zero = clock.tick(state, scheduler().deltaTime());
    show(clock.text(state));
    // The label is refreshed before this call, so the final time is already shown when timeUp
    // runs.
    if (zero) {
        qCInfo(lcQuiz).noquote() << "tempo Scaduto";
        timeUp();
    }
}

} // namespace quiz
