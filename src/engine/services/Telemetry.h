#pragma once

#include "engine/services/AnalyticsSessions.h"

#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <functional>

namespace engine {

// The crash log: log lines and caught exceptions, kept in a local file ("crash.log" in the data
// folder, capped and rotated by LogFiles); no crash service exists here.
class CrashLog {
public:
    explicit CrashLog(QString filePath);
    void log(const QString &line);
    void recordException(const QString &what);
    QString filePath() const { return path; }

private:
    void append(const QString &kind, const QString &text);
    QString path;
};

// Analytics: a collection switch, session settings, sessions of use (AnalyticsSessions) and
// named events, written as lines of JSON to a local file ("analytics.log" in the data folder,
// capped and rotated by LogFiles) while collection is on. The shell tells it when the
// application comes in front and goes away; the run's session ends with it.
class Analytics {
public:
    // clock: steady seconds (the real time by default; tests give their own).
    explicit Analytics(QString filePath, std::function<double()> clock = {});
    ~Analytics();
    Analytics(const Analytics &) = delete;
    Analytics &operator=(const Analytics &) = delete;

    void setCollectionEnabled(bool on);
    bool collectionEnabled() const { return enabled; }
    void setMinimumSessionDuration(int seconds);
    void setSessionTimeout(int seconds);
    void setApplicationActive(bool active);
    void logEvent(const QString &name, const QVariantMap &parameters = {});
    // Writes what the sessions owe by now (a timer does it when a session reaches its minimum).
    void checkSessions();
    const AnalyticsSessions &sessions() const { return tracked; }
    QString filePath() const { return path; }

private:
    void append(const QVariantMap &record);
    void write(const QList<QVariantMap> &records);
    void armDue();
    QString path;
    bool enabled = true;
    std::function<double()> now;
    AnalyticsSessions tracked;
    QTimer due;
};

} // namespace engine
