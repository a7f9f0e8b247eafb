#pragma once

#include <QString>
#include <QVariantMap>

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

// Analytics: a collection switch, session settings and named events, written as lines of JSON
// to a local file ("analytics.log" in the data folder, capped and rotated by LogFiles) while
// collection is on.
class Analytics {
public:
    explicit Analytics(QString filePath);
    void setCollectionEnabled(bool on);
    bool collectionEnabled() const { return enabled; }
    void setSessionTimeout(int seconds);
    void logEvent(const QString &name, const QVariantMap &parameters = {});
    QString filePath() const { return path; }

private:
    void append(const QVariantMap &record);
    QString path;
    bool enabled = true;
};

} // namespace engine
