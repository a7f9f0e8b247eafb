// Engine cost of one frame with 200 live widgets (100 rows of a sprite and a label) and 50
// running delayed steps (half resumed every frame, half every 0.25 s), while a controller's
// per-frame step changes ten widgets. Rendering is not counted: it belongs to Qt Quick.
#include "BenchKit.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Controller.h"
#include "engine/scene/Engine.h"
#include "engine/services/QtNetwork.h"
#include "engine/services/RecordingAudio.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

// The load under measurement. started() builds the rows and launches 50 endless steps; update()
// advances tick, which the steps read when they resume.
class BenchController : public engine::Controller {
public:
    explicit BenchController(engine::Engine &engine)
        : Controller(engine)
    {
    }
    void started() override
    {
        const engine::Widget grid = find("Griglia");
        for (int i = 0; i < 100; ++i) {
            engine::Widget row = engine::Widget::instantiate(find("Riga"), grid);
            row.setName(QString::number(i));
            rows.push_back(row);
        }
        // Laid out once, after the last row is in, instead of after each addition.
        grid.reposition();
        for (int i = 0; i < 25; ++i)
            start(everyFrame(i));
        for (int i = 0; i < 25; ++i)
            start(everyQuarter(i));
    }
    void update() override
    {
        ++tick;
        // Ten rows spaced 10 apart, shifted by one each frame: tick 95 reaches 95, 5, 15 and so on
        // to 85. Every row is thus changed once in ten frames. Dividing by 60.0 keeps the
        // fraction, from 0 up to 59/60.
        for (int i = 0; i < 10; ++i)
            rows[(tick + i * 10) % rows.size()].setFillAmount((tick % 60) / 60.0);
    }
    engine::Step everyFrame(int i)
    {
        for (;;) {
            co_await engine::nextFrame();
            rows[i].child(0).setText(QString::number(tick));
        }
    }
    // At 1/60 s a frame, the wait lasts about 15 frames. All 25 steps start together, so their
    // work falls in the same frame and weighs on the 99th percentile more than on the median. They
    // use rows 50 to 74, apart from the 0 to 24 of everyFrame().
    engine::Step everyQuarter(int i)
    {
        for (;;) {
            co_await engine::waitSeconds(0.25);
            rows[50 + i].setColor(tick % 2 ? Qt::white : QColor("#e9effb"));
        }
    }
    std::vector<engine::Widget> rows;
    int tick = 0;
};

void BM_EngineFrame(benchmark::State &state)
{
    bench::application();
    // Declared before the engine, so the folder outlives the services that were given it.
    QTemporaryDir scratch;

    engine::Engine engine(bench::recordingServices(scratch));
    QQuickWindow window;
    window.resize(405, 720);
    engine.attach(&window);
    engine.registry().add("Bench", QUrl("qrc:/bench/FrameScene.qml"),
                          { engine::controller<BenchController>() });
    engine.scenes().load("Bench");
    engine.frame(1.0 / 60);
    // Checked after one frame has run. On failure the function must return before the timing loop.
    if (engine.scenes().current() != "Bench") {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    // Two simulated seconds, enough for the quarter-second steps to have resumed several times.
    for (int i = 0; i < 120; ++i) // warm up
        engine.frame(1.0 / 60);

    std::vector<double> micros;
    // More than the 20,000 iterations below, so the vector does not reallocate while measuring.
    micros.reserve(100000);
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine.frame(1.0 / 60);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    // With 20,000 samples this is index 19,800 of the sorted times.
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["live_steps"] = engine.scheduler().runningSteps();
    // Each row counts as two widgets, its sprite and its label: 100 rows give 200.
    state.counters["widgets"] = engine.scenes().root().find("Griglia").childCount() * 2;
}

} // namespace

BENCHMARK(BM_EngineFrame)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
