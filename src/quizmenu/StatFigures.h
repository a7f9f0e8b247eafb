#pragma once

#include "core/Records.h"

#include <QList>
#include <QString>
#include <optional>

namespace core {
class Connection;
}

// The figures of the statistics window, worked out from a battery file without any widget.
namespace quizmenu::stat {

// The battery's questions by mastery level.
struct LevelCounts {
    int c = 0; // right once (-1)
    int cc = 0; // right twice in a row (-11)
    int cc2 = 0; // right three times in a row (-111)
    int s = 0; // wrong (-2)
    int t = 0; // every question

    int done() const { return c + cc + cc2 + s; }
    int notDone() const { return t - done(); }
    bool operator==(const LevelCounts &) const = default;
};
// Five counts over the whole battery (no subject filter). Throws core::DbError.
LevelCounts countLevels(core::Connection &battery);

// The share of questions done, in whole percent truncated; "0" for a battery without
// questions.
QString percentDone(const LevelCounts &levels);
// The share of right answers among the questions done, truncated; "0" with none done.
QString percentRight(const LevelCounts &levels);

// The counting animation: how much a count climbs per frame, so that every count reaches its
// value in at most countingFrames frames (at least 1).
inline constexpr int countingFrames = 40;
int countingStep(int n);
// The values a count shows while it climbs: 1, 1 + d, 1 + 2d, … up to n (not n itself).
QList<int> countingValues(int n);
// What the pie draws for a level of n questions out of t: a level holding fewer than 0.2 % of
// the questions is drawn at ⌊t × 0.002⌋, so that it can be seen; its label shows n.
double drawnValue(int n, int t);

// The stored simulations the chart shows: the newest ten, oldest first. Throws core::DbError.
inline constexpr int chartSlots = 10;
QList<core::STATISTICHE> shownSimulations(core::Connection &battery);

// A stored duration ("12:05", "02:30"): minutes and seconds, as decimal integers separated by
// ":". Nothing for a text that is not that (the placeholder "0-:--" among them).
std::optional<int> durationSeconds(const QString &tempo);

// The averages over the simulations shown. Points and right answers are absent when there is
// none (their labels keep what they showed); a duration that cannot be read is left out of its
// average and logged as "Errore tempo".
struct Averages {
    std::optional<QString> punti;
    std::optional<QString> esatte;
    QString tempo;
};
Averages averagesOf(const QList<core::STATISTICHE> &rows);
// The mean of durations as total minutes and seconds ("11:15", "90:00"); "0:00" for none.
QString meanDuration(const QList<qint64> &milliseconds);

// A simulation's score as its slot writes it.
QString scoreText(float punti);

// Everything the window shows, at once.
struct Figures {
    LevelCounts levels;
    QString percSvolto;
    QString percCorretto;
    int schede = 0;
    QList<core::STATISTICHE> simulations;
    Averages averages;
};
// Throws core::DbError.
Figures figuresOf(core::Connection &battery, const QString &batteryId);

} // namespace quizmenu::stat
