/*
 * Writes two local logs, one of text lines and one of JSON records. Analytics passes clock
 * readings to its session tracker, writes the records it hands back, and sets a one-shot timer for
 * the next moment the tracker names. Whatever changes the tracker's state must therefore call
 * armDue() afterwards. The clock measures sessions, while the time in a record is the local wall
 * time of writing.
 */
#include "engine/services/Telemetry.h"

#include "engine/log/LogFiles.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

namespace engine {

namespace {
void appendLine(const QString &path, const QByteArray &line)
{
    LogFiles::append(path, line);
}
QString stamp()
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}
} // namespace

CrashLog::CrashLog(QString filePath)
    : path(std::move(filePath))
{
}

void CrashLog::log(const QString &line)
{
    append(QStringLiteral("log"), line);
}

void CrashLog::recordException(const QString &what)
{
    append(QStringLiteral("exception"), what);
}

void CrashLog::append(const QString &kind, const QString &text)
{
    QString flat = text;
    // Keeps one entry on one line: a line break in the text is written as a backslash and an n.
    flat.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    appendLine(path, (stamp() + QLatin1Char(' ') + kind + QStringLiteral(": ") + flat).toUtf8());
}

Analytics::Analytics(QString filePath, std::function<double()> clock)
    : path(std::move(filePath))
    , now(std::move(clock))
{
    // Without a clock of the caller's, seconds are counted from this construction.
    if (!now) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        now = [started] { return started->nsecsElapsed() / 1e9; };
    }
    due.setSingleShot(true);
    QObject::connect(&due, &QTimer::timeout, [this] { checkSessions(); });
}

Analytics::~Analytics()
{
    // Closes the session still under way, so its last records are written before the members go.
    write(tracked.finish(now()));
}

void Analytics::setMinimumSessionDuration(int seconds)
{
    tracked.setMinimumDuration(seconds);
    append({ { QStringLiteral("minimumSessionDuration"), seconds } });
    armDue();
}

void Analytics::setApplicationActive(bool active)
{
    write(active ? tracked.comeToFront(now()) : tracked.goAway(now()));
    armDue();
}

void Analytics::checkSessions()
{
    write(tracked.check(now()));
    armDue();
}

void Analytics::armDue()
{
    const auto at = tracked.dueAt();
    if (!at) {
        due.stop();
        return;
    }
    // The conversion to int rounds down, so 1 ms is added to avoid waking before the due time: due
    // at 10.0 with now at 8.5 waits 1501 ms. An overdue moment waits 1 ms.
    due.start(int(std::max(0.0, *at - now()) * 1000) + 1);
}

void Analytics::write(const QList<QVariantMap> &records)
{
    for (const QVariantMap &record : records)
        append(record);
}

void Analytics::setCollectionEnabled(bool on)
{
    enabled = on;
    // Written directly, since append() drops records while collection is off and the switch-off
    // itself would be lost.
    appendLine(path,
               QJsonDocument(QJsonObject { { QStringLiteral("time"), stamp() },
                                           { QStringLiteral("collection"), on } })
                   .toJson(QJsonDocument::Compact));
}

void Analytics::setSessionTimeout(int seconds)
{
    tracked.setTimeout(seconds);
    append({ { QStringLiteral("sessionTimeout"), seconds } });
    armDue();
}

void Analytics::logEvent(const QString &name, const QVariantMap &parameters)
{
    QVariantMap record = { { QStringLiteral("event"), name } };
    if (!parameters.isEmpty())
        record.insert(QStringLiteral("parameters"), parameters);
    append(record);
}

void Analytics::append(const QVariantMap &record)
{
    // Records made while collection is off are dropped, not queued; the settings and the session
    // tracking still take effect.
    if (!enabled)
        return;
    QJsonObject object = QJsonObject::fromVariantMap(record);
    object.insert(QStringLiteral("time"), stamp());
    appendLine(path, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace engine
