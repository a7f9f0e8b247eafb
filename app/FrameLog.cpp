/*
 * Keeps timing and memory figures in memory while the application runs and formats them only in
 * the destructor. The engine loop adds entries through frame(), the window through the signals
 * watch() connects, and note() adds text. They share one list, so the file keeps the order of
 * arrival.
 */
#include "FrameLog.h"

#include <QFile>
#include <QQuickWindow>
#include <QSaveFile>
#include <cstdio>
#include <unistd.h>

namespace {
long residentKilobytes()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        // Only the second figure is used; a short read falls back to 0, as a missing file does.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    // statm counts pages: with pages of 4096 bytes, 2560 resident pages give 2560 * 4 = 10240
    // kilobytes.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // A line such as "VmHWM: 51200 kB" loses its six-character tag and yields 51200.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
} // namespace

FrameLog::FrameLog(QString file, const QElapsedTimer &sinceStart)
    : path(std::move(file))
    , clock(sinceStart)
{
    lines.reserve(1 << 15);
}

FrameLog::~FrameLog()
{
    QByteArray text;
    for (const Line &line : lines) {
        if (line.kind == 'F')
            text += QStringLiteral("F %1 %2 %3 %4\n")
                        .arg(line.time, 0, 'f', 3)
                        .arg(line.a, 0, 'f', 3)
                        .arg(line.b, 0, 'f', 4)
                        .arg(line.resident)
                        .toUtf8();
        else if (line.kind == 'R')
            text += QStringLiteral("R %1 %2 %3\n")
                        .arg(line.time, 0, 'f', 3)
                        .arg(line.a, 0, 'f', 3)
                        .arg(line.b, 0, 'f', 3)
                        .toUtf8();
        else
            text += QStringLiteral("N %1 %2\n").arg(line.time, 0, 'f', 3).arg(line.text).toUtf8();
    }
    text += QStringLiteral("P %1\n").arg(peakKilobytes()).toUtf8();
    QSaveFile out(path);
    // QSaveFile replaces an earlier log only on commit(), so a failed write leaves that one whole.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(text) < 0 || !out.commit())
        std::fprintf(stderr, "boravia: cannot write the frame log %s\n", qPrintable(path));
}

// The lambdas use this log and stay connected as long as the window lives, so the log must outlast
// its drawing.
void FrameLog::watch(QQuickWindow *window)
{
    // Direct: the figures are taken where the scene graph does its work.
    QObject::connect(
        window, &QQuickWindow::afterAnimating, window, [this] { drawStart = now(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [this] { syncEnd = now(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [this] {
            // A start at 100, sync end at 101.5 and swap at 106 give "R 100.000 1.500 4.500".
            lines.push_back({ 'R', drawStart, syncEnd - drawStart, now() - syncEnd, 0, {} });
        },
        Qt::DirectConnection);
}

void FrameLog::frame(double interval, double cost)
{
    lines.push_back({ 'F', now(), interval, cost, residentKilobytes(), {} });
}

void FrameLog::note(const QString &text)
{
    lines.push_back({ 'N', now(), 0, 0, 0, text });
}
