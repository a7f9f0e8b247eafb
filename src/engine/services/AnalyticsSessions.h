#pragma once

#include <QList>
#include <QVariantMap>
#include <optional>

namespace engine {

// Sessions of use as the analytics service counts them. A session begins when the application
// comes in front, and counts once it has been in front for the minimum duration in all (a
// "session_start" record then); it goes on across short absences and ends when the application
// has been away for longer than the timeout, or with the run (a "session_end" record with the
// seconds it was in front). A session that never reached the minimum leaves no record. Times
// are seconds on any steady clock; each call gives the records it produced.
class AnalyticsSessions {
public:
    void setMinimumDuration(double seconds) { minimum = seconds; }
    void setTimeout(double seconds) { timeout = seconds; }
    double minimumDuration() const { return minimum; }
    double sessionTimeout() const { return timeout; }

    QList<QVariantMap> comeToFront(double now);
    QList<QVariantMap> goAway(double now);
    // Notes a session that has reached its minimum by now.
    QList<QVariantMap> check(double now);
    // The end of the run.
    QList<QVariantMap> finish(double now);

    // When the session in front reaches its minimum, if it is still to come.
    std::optional<double> dueAt() const;
    int session() const { return number; }

private:
    double engagedBy(double now) const;
    QList<QVariantMap> end();

    double minimum = 10;
    double timeout = 30 * 60;
    int number = 0; // 0: no session yet
    bool inFront = false;
    bool counted = false;
    double engaged = 0; // seconds in front before frontSince
    double frontSince = 0;
    double awaySince = 0;
};

} // namespace engine
