#pragma once

#include <QString>

namespace quiz {

// The state of the exam countdown that the quiz screen sets and reads (the Timer's shared values).
struct TimerState {
    bool Enable = false; // the countdown runs
    bool Pause = false; // the countdown is held
    float Minutes = 200; // whole minutes left
};

// The exam minutes as the countdown takes them: a stored TempoQuiz of 0 or less counts as 1.
int examMinutes(int TempoQuiz);
// The label at set-up: the minutes followed by ":00" (60 reads 60:00).
QString setupText(float Minutes);

// The countdown of one timer label: seconds and hundredths left in the current minute and second.
class Countdown {
public:
    // One frame that lasted `dt` seconds. Returns true when the time ran out in this frame
    // (TimeZero: Enable is then false). Nothing happens unless enabled and not held.
    bool tick(TimerState &state, double dt);
    // The label: minutes and seconds, each with at least two digits (09:05, 120:00).
    QString text(const TimerState &state) const;

    double seconds = 0;
    double miliseconds = 0;
};

// The time taken, read from the timer label "M:S": whole minutes, ":", two-digit seconds
// (2:05); "-:--" when negative or unreadable.
QString tempoImpiegato(const QString &label, int TempoQuiz);

} // namespace quiz
