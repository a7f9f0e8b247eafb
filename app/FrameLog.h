#pragma once

#include <QElapsedTimer>
#include <QString>
#include <vector>

class QQuickWindow;

// --frame-log FILE, for benchmarks: what each frame cost, written out when the application
// ends. Times are milliseconds since main() began; memory is resident kilobytes.
//   F time interval engine-cost resident   one line per engine frame
//   R time sync render                     one line per frame drawn (after the animations)
//   N time text                            a script step, a scene on screen
//   P peak-resident                        the last line
class FrameLog {
public:
    FrameLog(QString file, const QElapsedTimer &sinceStart);
    ~FrameLog();

    void watch(QQuickWindow *window);
    void frame(double interval, double cost);
    void note(const QString &text);

private:
    double now() const { return clock.nsecsElapsed() / 1e6; }

    // Kept small and unformatted until the end, so the log barely weighs on what it measures.
    struct Line {
        char kind;
        double time, a, b;
        long resident;
        QString text;
    };

    QString path;
    const QElapsedTimer &clock;
    std::vector<Line> lines;
    double drawStart = 0;
    double syncEnd = 0;
};
