#pragma once

#include "engine/loop/Component.h"
#include "quiz/Countdown.h"

#include <QString>
#include <functional>

namespace quiz {

// The countdown on the quiz screen's timer label: its start step and its tick every frame.
class Timer : public engine::Component {
public:
    using Show = std::function<void(const QString &text)>;
    using TimeUp = std::function<void()>;

    Timer(engine::Scheduler &scheduler, TimerState &state, Show show, TimeUp timeUp);

    // The start step: 0.05 s, the time shown, 1 s, then the countdown runs.
    void begin();
    void update() override;

    const Countdown &countdown() const { return clock; }
    QString text() const { return clock.text(state); }

private:
    engine::Step startStep();

    TimerState &state;
    Countdown clock;
    Show show;
    TimeUp timeUp;
};

} // namespace quiz
