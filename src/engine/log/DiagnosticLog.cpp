/*
 * Sends Qt's log messages to stderr and to a file, and reads that file back as separate messages.
 * install opens the file and registers handle, which writes each line under the mutex of one
 * shared State; uninstall restores the earlier handler before it closes the file. messages takes
 * apart what formatLine puts together, so the two must change together.
 */
#include "engine/log/DiagnosticLog.h"

#include "engine/log/LogFiles.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QTextStream>
#include <cstdio>

namespace engine {

namespace {
struct State {
    QMutex mutex;
    QFile file;
    QtMessageHandler previous = nullptr;
    bool installed = false;
};
State &state()
{
    // Created on first use, so it is ready even for a message logged during static initialisation.
    static State s;
    return s;
}

void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    const QString line = DiagnosticLog::formatLine(
        QString::fromLatin1(context.category ? context.category : "default"), message);
    const QByteArray bytes = line.toUtf8();
    State &s = state();
    // Keeps a line and its line break together when several threads log, and guards the file
    // against a simultaneous install or uninstall.
    QMutexLocker lock(&s.mutex);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
    LogFiles::append(s.file, bytes);
}
} // namespace

QString DiagnosticLog::formatLine(const QString &category, const QString &message)
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
        + QLatin1Char(' ') + category + QStringLiteral(": ") + message;
}

void DiagnosticLog::install(const QString &filePath)
{
    State &s = state();
    {
        QMutexLocker lock(&s.mutex);
        s.file.close();
        s.file.setFileName(filePath);
        // A failure is reported with fprintf because a Qt message sent from here could enter
        // handle, which would wait for the mutex already held. Logging then goes on to stderr
        // alone.
        if (!s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            std::fprintf(stderr, "Cannot open the log file %s\n", qPrintable(filePath));
    }
    // A second install only changes the file. Registering again would store handle as its own
    // previous handler, and uninstall could not restore the real one.
    if (!s.installed) {
        s.previous = qInstallMessageHandler(&handle);
        s.installed = true;
    }
}

void DiagnosticLog::uninstall()
{
    State &s = state();
    if (s.installed) {
        qInstallMessageHandler(s.previous);
        s.installed = false;
    }
    QMutexLocker lock(&s.mutex);
    s.file.close();
}

QString DiagnosticLog::filePath()
{
    return state().file.fileName();
}

QStringList DiagnosticLog::messages()
{
    QFile file(filePath());
    QStringList result;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return result;
    // "date time category: message"; messages may hold line breaks of their own, so a line that
    // does not start with a time stamp continues the previous message.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The time stamp fills positions 0 to 22 and a space follows, so the category starts at
        // 24.
        const bool stamped = line.size() > 24 && line[4] == QLatin1Char('-')
            && line[10] == QLatin1Char(' ') && line[13] == QLatin1Char(':');
        if (stamped) {
            // With the category boravia.ui at 24 to 33, the colon is at 34 and the text starts at
            // 36. A stamped line without the separator counts as an empty message.
            const int colon = line.indexOf(QStringLiteral(": "), 24);
            result.append(colon < 0 ? QString() : line.mid(colon + 2));
        } else if (!result.isEmpty()) {
            result.last() += QLatin1Char('\n') + line;
        }
    }
    // The file's final line break makes split return an empty last piece, which the loop added to
    // the last message as a line break. Just one is removed, so a break that belongs to the
    // message stays.
    if (!result.isEmpty() && result.last().endsWith(QLatin1Char('\n')))
        result.last().chop(1);
    return result;
}

} // namespace engine
