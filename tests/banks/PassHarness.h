/*
 * Runs a download pass in a test without a real screen. RecordingScreen keeps what the pass asks
 * the screen to show, for the test to compare afterwards. runPass() drives the scheduler frame by
 * frame and handles network events in between, until no step is running or the time is up.
 */
#pragma once

#include "ServerProcess.h"
#include "banks/DownloadPass.h"
#include "engine/loop/Component.h"
#include "engine/loop/Scheduler.h"
#include "engine/services/QtNetwork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

// What the download pass showed, in order.
struct RecordingScreen : banks::DownloadScreen {
    // Holds the latest visibility of each widget, while the lists below keep every call in order.
    QHash<QString, bool> shown;
    QList<double> bars;
    QString barLabel;
    QStringList messages;
    QStringList warnings;
    // The type of the latest warning only.
    QString lastType;
    bool awake = false;
    banks::CurrentBattery current;
    int rebuilds = 0;
    int sounds = 0;
    int endOfUnits = 0;

    void show(const QString &widget, bool visible) override { shown[widget] = visible; }
    void setProgress(double value) override { bars.append(value); }
    void setProgressLabel(const QString &text) override { barLabel = text; }
    void message(const QString &text) override { messages.append(text); }
    void warn(const QString &text, const QString &type) override
    {
        warnings.append(text);
        lastType = type;
    }
    void keepScreenOn(bool on) override { awake = on; }
    void showCurrentBattery(const banks::CurrentBattery &c) override { current = c; }
    void rebuildList() override { ++rebuilds; }
    void playPassed() override { ++sounds; }
    void unitsDone() override { ++endOfUnits; }
};

// Adds nothing to Component but makes its constructors available.
struct StepOwner : engine::Component {
    using engine::Component::Component;
};

// Frames of 1/60 s of virtual time while the pass runs; the network's events are handled
// between frames as the server answers (in real time), for at most 30 s.
inline int runPass(engine::Scheduler &scheduler, const banks::DownloadPass &pass)
{
    // Its tick every 2 ms wakes processEvents(), which would otherwise block while the network is
    // silent and hold up the frames.
    QTimer wake;
    wake.start(2);
    QElapsedTimer real;
    real.start();
    int frames = 0;
    do {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        scheduler.frame(1.0 / 60.0);
        ++frames;
    } while (scheduler.runningSteps() > 0 && real.elapsed() < 30000);
    // The loop may also have ended on the time limit; a pass still in download then fails the
    // test, but the frame count is returned all the same.
    EXPECT_FALSE(pass.inDownload()) << "the pass did not end";
    return frames;
}
