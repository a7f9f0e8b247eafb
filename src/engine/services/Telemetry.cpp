#include "engine/services/Telemetry.h"

#include "engine/log/LogFiles.h"

#include <QDateTime>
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
    flat.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    appendLine(path, (stamp() + QLatin1Char(' ') + kind + QStringLiteral(": ") + flat).toUtf8());
}

Analytics::Analytics(QString filePath)
    : path(std::move(filePath))
{
}

void Analytics::setCollectionEnabled(bool on)
{
    enabled = on;
    appendLine(path,
               QJsonDocument(QJsonObject { { QStringLiteral("time"), stamp() },
                                           { QStringLiteral("collection"), on } })
                   .toJson(QJsonDocument::Compact));
}

void Analytics::setSessionTimeout(int seconds)
{
    append({ { QStringLiteral("sessionTimeout"), seconds } });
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
    if (!enabled)
        return;
    QJsonObject object = QJsonObject::fromVariantMap(record);
    object.insert(QStringLiteral("time"), stamp());
    appendLine(path, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace engine
