// The diagnostic log, the crash log and analytics stay within their cap, keeping the latest
// lines and one previous file.
#include "QtPrinters.h"
#include "engine/log/DiagnosticLog.h"
#include "engine/log/LogFiles.h"
#include "engine/services/Telemetry.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using engine::LogFiles;

namespace {

Q_LOGGING_CATEGORY(lcTest, "boravia.test")

QString marker(int n)
{
    return QStringLiteral("riga-%1-").arg(n);
}

// The numbers of the marked lines of a log's text, in order.
QList<int> numbers(const QByteArray &text)
{
    static const QRegularExpression mark(QStringLiteral("riga-(\\d+)-"));
    QList<int> found;
    for (const QRegularExpressionMatch &m : mark.globalMatch(QString::fromUtf8(text)))
        found.append(m.captured(1).toInt());
    return found;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(LogFiles, EveryLogStaysWithinItsCapKeepingTheLatestLinesAndOnePreviousFile)
{
    const struct {
        const char *log;
        std::function<void(const QString &file, int n)> write; // writes line n
    } cases[] = {
        { "diagnostic", [](const QString &, int n) { qCInfo(lcTest).noquote() << marker(n); } },
        { "crash", [](const QString &file, int n) { engine::CrashLog(file).log(marker(n)); } },
        { "analytics",
          [](const QString &file, int n) { engine::Analytics(file).logEvent(marker(n)); } },
    };
    const qint64 cap = 2000;
    LogFiles::setCap(cap);
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("log.txt"));
        if (QLatin1String(c.log) == QLatin1String("diagnostic"))
            engine::DiagnosticLog::install(file);
        for (int n = 1; n <= 500; ++n)
            c.write(file, n);
        if (QLatin1String(c.log) == QLatin1String("diagnostic"))
            engine::DiagnosticLog::uninstall();

        // the log and its previous file only, each within the cap
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  (QStringList { QStringLiteral("log.txt"), QStringLiteral("log.txt.1") }))
            << c.log;
        const QByteArray current = contentOf(file);
        const QByteArray previous = contentOf(LogFiles::previousOf(file));
        EXPECT_LE(current.size(), cap) << c.log;
        EXPECT_LE(previous.size(), cap) << c.log;
        EXPECT_GT(previous.size(), cap / 2) << c.log;
        // the latest line is the current file's last, and the lines go on across the cut
        EXPECT_EQ(numbers(current).last(), 500) << c.log;
        EXPECT_EQ(numbers(current).first(), numbers(previous).last() + 1) << c.log;
    }
    LogFiles::setCap(LogFiles::defaultCap);
}

} // namespace
