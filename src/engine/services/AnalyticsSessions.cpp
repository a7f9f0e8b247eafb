/*
 * Turns the moments the application comes in front and goes away into session records, on times
 * the caller passes in. Closed stretches in front add up in `engaged`, while the open one is
 * measured from `frontSince`.
 */
#include "engine/services/AnalyticsSessions.h"

namespace engine {

namespace {
QVariantMap record(const char *event, int session)
{
    return { { QStringLiteral("event"), QString::fromLatin1(event) },
             { QStringLiteral("session"), session } };
}
} // namespace

double AnalyticsSessions::engagedBy(double now) const
{
    return engaged + (inFront ? now - frontSince : 0);
}

QList<QVariantMap> AnalyticsSessions::end()
{
    QList<QVariantMap> records;
    if (number > 0 && counted) {
        QVariantMap ended = record("session_end", number);
        ended.insert(QStringLiteral("seconds"), qRound64(engaged));
        records.append(ended);
    }
    counted = false;
    return records;
}

QList<QVariantMap> AnalyticsSessions::comeToFront(double now)
{
    if (inFront)
        return {};
    QList<QVariantMap> records;
    // Only a longer absence ends the session: with a timeout of 1800, away at 100 and back at 1900
    // goes on, back at 1901 starts the next number.
    if (number == 0 || now - awaySince > timeout) {
        records = end();
        ++number;
        engaged = 0;
    }
    inFront = true;
    frontSince = now;
    records += check(now);
    return records;
}

QList<QVariantMap> AnalyticsSessions::goAway(double now)
{
    if (!inFront)
        return {};
    QList<QVariantMap> records = check(now);
    // Must come before `inFront` falls, or engagedBy() would leave out the stretch just ending.
    engaged = engagedBy(now);
    inFront = false;
    awaySince = now;
    return records;
}

QList<QVariantMap> AnalyticsSessions::check(double now)
{
    if (number == 0 || counted || engagedBy(now) < minimum)
        return {};
    counted = true;
    return { record("session_start", number) };
}

QList<QVariantMap> AnalyticsSessions::finish(double now)
{
    // Going away first closes the open stretch, which end() needs for its seconds.
    QList<QVariantMap> records = goAway(now);
    records += end();
    return records;
}

std::optional<double> AnalyticsSessions::dueAt() const
{
    if (!inFront || counted || number == 0)
        return std::nullopt;
    // With a minimum of 10, 4 seconds already engaged and in front since 100, this gives 106.
    return frontSince + (minimum - engaged);
}

} // namespace engine
