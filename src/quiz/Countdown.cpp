/*
 * Counts the exam down frame by frame and works out the time taken from the label. tick() uses up
 * hundredths, then takes a second, and a minute from the shared TimerState when the seconds are
 * gone. tempoImpiegato() splits the label at the colon, so it depends on the format that text()
 * and setupText() write.
 */
#include "quiz/Countdown.h"

#include <QStringList>

namespace quiz {

int examMinutes(int TempoQuiz)
{
    return TempoQuiz < 1 ? 1 : TempoQuiz;
}

QString setupText(float Minutes)
{
    return QString::number(qRound(Minutes)) + QStringLiteral(":00");
}

bool Countdown::tick(TimerState &state, double dt)
{
    if (!state.Enable || state.Pause)
        return false;
    bool timeZero = false;
    // "Used up" allows for rounding: 60 frames of 1/60 s make exactly one second.
    if (miliseconds <= 1e-6) {
        // From 60:00 the first running frame goes straight to 59:59.
        if (seconds <= 0) {
            state.Minutes -= 1;
            seconds = 59;
        } else {
            seconds -= 1;
            if (seconds == 0 && state.Minutes == 0) {
                miliseconds = 0;
                state.Enable = false;
                timeZero = true;
            }
        }
        miliseconds = 100;
    }
    // A frame longer than a second still takes only one second.
    miliseconds -= 100 * dt;
    return timeZero;
}

QString Countdown::text(const TimerState &state) const
{
    return QStringLiteral("%1:%2")
        .arg(qRound(state.Minutes), 2, 10, QLatin1Char('0'))
        .arg(qRound(seconds), 2, 10, QLatin1Char('0'));
}

QString tempoImpiegato(const QString &label, int TempoQuiz)
{
    const QStringList parts = label.split(QLatin1Char(':'));
    bool minutesOk = false;
    bool secondsOk = false;
    const int m = parts.value(0).toInt(&minutesOk);
    const int s = parts.value(1).toInt(&secondsOk);
    // With TempoQuiz 60, the label 57:55 gives 3600 - 3475 = 125 seconds, shown as 2:05.
    const int taken = examMinutes(TempoQuiz) * 60 - (m * 60 + s);
    if (parts.size() != 2 || !minutesOk || !secondsOk || taken < 0)
        return QStringLiteral("-:--");
    return QStringLiteral("%1:%2").arg(taken / 60).arg(taken % 60, 2, 10, QLatin1Char('0'));
}

} // namespace quiz
