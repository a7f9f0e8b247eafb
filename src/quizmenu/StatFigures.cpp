/*
 * Turns a battery's RISPOSTE and STATISTICHE tables into the numbers and texts to display,
 * gathered by one call to figuresOf. The level counts feed both percentages, and the simulations
 * read for the chart feed the averages, which therefore cover only those rows. The functions that
 * pace and size the drawing are plain arithmetic and need no database. A core::DbError is not
 * caught here and reaches the caller.
 */
#include "quizmenu/StatFigures.h"

#include "core/Database.h"
#include "core/Preferences.h"
#include "presentation/NumberText.h"
#include "quizmenu/QuizMenuLog.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quizmenu::stat {

namespace {
int count(core::Connection &battery, const QString &sql, const core::SqlValues &values = {})
{
    const auto rows = battery.queryWith<core::IntWrapper>(sql, values);
    return rows.isEmpty() ? 0 : rows.first().Count;
}

bool isDecimal(QStringView text)
{
    // Short enough never to overflow an int.
    if (text.isEmpty() || text.size() > 6)
        return false;
    // Compared with '0' to '9' rather than with QChar::isDigit, which also accepts the digits of
    // other scripts; signs and spaces are refused too.
    return std::all_of(text.begin(), text.end(),
                       [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); });
}
} // namespace

LevelCounts countLevels(core::Connection &battery)
{
    // COUNT(*) rather than COUNT(_ID): the same number (_id is the primary key, never null),
    // read from the index without a row.
    const QString perLevel
        = QStringLiteral("SELECT COUNT(*) AS Count FROM RISPOSTE WHERE INDICE =? ");
    LevelCounts levels;
    levels.c = count(battery, perLevel, { qint64(-1) });
    levels.cc = count(battery, perLevel, { qint64(-11) });
    levels.cc2 = count(battery, perLevel, { qint64(-111) });
    levels.s = count(battery, perLevel, { qint64(-2) });
    levels.t = count(battery, QStringLiteral("SELECT COUNT(*) AS Count FROM RISPOSTE "));
    return levels;
}

QString percentDone(const LevelCounts &levels)
{
    if (levels.t <= 0)
        return QStringLiteral("0"); // a battery without questions: nothing done
    // Widened before the product, which could overflow an int. Two done out of three give 200 / 3
    // = 66.
    return QString::number(qint64(levels.done()) * 100 / levels.t);
}

QString percentRight(const LevelCounts &levels)
{
    if (levels.done() < 1)
        return QStringLiteral("0");
    // Divided by the questions done, not by all: 4 right and 2 wrong give 400 / 6 = 66, however
    // many are left.
    return QString::number(qint64(levels.c + levels.cc + levels.cc2) * 100 / levels.done());
}

int countingStep(int n)
{
    // The division rounds up: 100 gives 139 / 40 = 3, hence 34 values, where a step of 2 would
    // need 50 frames. The lower bound matters for n = 0, since a step of 0 would never advance.
    return std::max(1, (n + countingFrames - 1) / countingFrames);
}

QList<int> countingValues(int n)
{
    QList<int> values;
    const int d = countingStep(n);
    // A 64-bit counter, so that adding d near the largest int cannot overflow.
    for (qint64 i = 1; i <= n; i += d)
        values.append(int(i));
    return values;
}

double drawnValue(int n, int t)
{
    const double least = t * 0.002;
    // For t = 2750 the threshold is 5.5, so a level of 2 is drawn as 5. An empty level stays 0 and
    // gets no wedge.
    return n > 0 && n < least ? std::floor(least) : double(n);
}

QList<core::STATISTICHE> shownSimulations(core::Connection &battery)
{
    // The inner query picks the newest rows and the outer one turns them round; a single ascending
    // query with the limit would return the oldest instead.
    return battery.query<core::STATISTICHE>(
        QStringLiteral("SELECT * FROM (SELECT * FROM STATISTICHE ORDER BY data DESC LIMIT ?) "
                       "ORDER BY data"),
        chartSlots);
}

std::optional<int> durationSeconds(const QString &tempo)
{
    const QStringList parts = tempo.split(QLatin1Char(':'));
    if (parts.size() != 2 || !isDecimal(parts[0]) || !isDecimal(parts[1]))
        return std::nullopt;
    // "12:05" gives 725. Seconds above 59 are accepted: "1:75" gives 135. Six digits of minutes
    // still fit an int after the product.
    return parts[0].toInt() * 60 + parts[1].toInt();
}

QString meanDuration(const QList<qint64> &milliseconds)
{
    if (milliseconds.isEmpty())
        return QStringLiteral("0:00");
    // The 0.0 makes accumulate add in double; an integer 0 would make it add in int.
    const double sum = std::accumulate(milliseconds.cbegin(), milliseconds.cend(), 0.0);
    const qint64 mean = qint64(std::nearbyint(sum / double(milliseconds.size())));
    // Whole hours stay in the minutes: an hour and a half reads 90:00.
    return QStringLiteral("%1:%2")
        .arg(mean / 60000)
        .arg((mean % 60000) / 1000, 2, 10, QLatin1Char('0'));
}

Averages averagesOf(const QList<core::STATISTICHE> &rows)
{
    Averages averages;
    QList<qint64> durations;
    float esatte = 0;
    float punti = 0;
    for (const core::STATISTICHE &row : rows) {
        // An empty duration is skipped without a warning, and its row still counts for points and
        // right answers.
        if (!row.tempo.isEmpty()) {
            if (const std::optional<int> seconds = durationSeconds(row.tempo))
                durations.append(qint64(*seconds) * 1000);
            else
                qCWarning(lcQuizMenu).noquote() << "Errore tempo";
        }
        esatte += float(row.esatte);
        punti += row.punti;
    }
    if (!rows.isEmpty()) {
        // The divisor is the number of rows, with or without a duration. Points of 50, 47 and 48
        // give 48.333, then 4833 hundredths, then 48.33.
        const float j = float(rows.size());
        // Brought to two decimals in single precision, halves to even.
        const float hundredths = std::nearbyint(punti / j * 100.0f);
        averages.punti = presentation::decimalText(double(hundredths) / 100.0);
        averages.esatte = QString::number(qint64(std::nearbyint(esatte / j)));
    }
    averages.tempo = meanDuration(durations);
    return averages;
}

QString scoreText(float punti)
{
    return presentation::decimalText(double(punti));
}

Figures figuresOf(core::Connection &battery, const QString &batteryId)
{
    Figures f;
    f.levels = countLevels(battery);
    f.percSvolto = percentDone(f.levels);
    f.percCorretto = percentRight(f.levels);
    // Read from the preferences under the battery's id, not counted from the simulations below,
    // which stop at chartSlots.
    f.schede = core::Preferenze::getInt(core::Pref::SimulazioniEseguite, batteryId);
    f.simulations = shownSimulations(battery);
    f.averages = averagesOf(f.simulations);
    return f;
}

} // namespace quizmenu::stat
