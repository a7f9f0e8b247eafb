#pragma once

// What the benchmarks of the real scenes share: an offscreen application, the engine's services
// with recording stand-ins, and the timings reported as median, 99th percentile and maximum.
#include "engine/scene/Engine.h"
#include "engine/services/QtNetwork.h"
#include "engine/services/RecordingAudio.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double microsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
}

inline void report(benchmark::State &state, std::vector<double> micros, const char *prefix = "")
{
    std::sort(micros.begin(), micros.end());
    const std::string p(prefix);
    state.counters[p + "median_us"] = micros[micros.size() / 2];
    state.counters[p + "p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters[p + "max_us"] = micros.back();
}

// One application for the whole run, offscreen on the software renderer.
inline QGuiApplication &application()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = { name, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    static QGuiApplication app(argc, argv);
    return app;
}

// The engine's services: sounds, browser and device recorded, the real network, the logs in
// the scratch folder.
inline engine::Services recordingServices(const QTemporaryDir &scratch)
{
    engine::Services services;
    services.audio = std::make_unique<engine::RecordingAudio>();
    services.browser = std::make_unique<engine::RecordingBrowser>();
    services.device = std::make_unique<engine::FixedDevice>();
    services.network = std::make_unique<engine::QtNetwork>();
    services.crashLog = std::make_unique<engine::CrashLog>(scratch.filePath("crash.log"));
    services.analytics = std::make_unique<engine::Analytics>(scratch.filePath("analytics.log"));
    return services;
}

} // namespace bench
