// The statistics window on a 100,000-question battery (60 % answered) with ten stored
// simulations:
// - every figure of the window (the battery opened, the five counts, the ten rows, the shares
//   and the averages), timed on its own, repeatedly;
// - every frame of the window's opening and fill in the real scene: the engine's frame alone
//   (the fill's step and the charts' redraw), and the frame with the window drawn whole by the
//   software renderer and read back (grabWindow, which redraws every pixel each time: more than a
//   display's partial update costs).
// Each is reported as median, 99th percentile and worst.
#include "BenchKit.h"
#include "Synthetic.h"
#include "core/Basedati.h"
#include "core/BatteryFile.h"
#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "core/Scrambling.h"
#include "engine/scene/Engine.h"
#include "engine/services/QtNetwork.h"
#include "engine/services/RecordingAudio.h"
#include "engine/storage/DataFolder.h"
#include "presentation/GlobalGenSoundSettings.h"
#include "presentation/MySoundPlayer.h"
#include "quizmenu/MenuQuiz.h"
#include "quizmenu/StatFigures.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using bench::application;
using bench::Clock;
using bench::microsSince;
using bench::report;

const QString battery = QStringLiteral("9001");

// A device whose current battery "9001" has 100,000 questions, 60 % of them answered (at -2,
// -1, -11, -111 in turn), and ten stored simulations.
struct Device {
    QTemporaryDir dir;
    std::unique_ptr<core::GlobalGen> state;

    Device()
    {
        application();
        engine::DataFolder::setPath(dir.path());
        core::Config config = core::Config::load();
        config.ProtectedStoreKey = QStringLiteral("bench-store-key");
        core::Config::setCurrent(config);
        state = std::make_unique<core::GlobalGen>();
        core::setSoundClips(*state);

        core::Basedati made(core::NomeDB(QString()), core::NomeDB(battery));
        core::Connection &db = *made.con;
        db.executeScript(QStringLiteral("BEGIN"));
        const QString key = core::Config::current().ParolaQ;
        for (const content::Domanda &d : content::syntheticLibrary(100000).domande)
            db.execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, immagine, "
                                      "risposta1, risposta2, risposta3, risposta4, risposta5, "
                                      "corretta, idconcorso) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                       d.id, d.idMateria, d.testo, d.immagine,
                       core::EncryptDecrypt(d.risposte.value(0), key), d.risposte.value(1),
                       core::EncryptDecrypt(d.risposte.value(2), key), d.risposte.value(3),
                       d.risposte.value(4), d.corretta, d.idConcorso);
        // 60 % answered, spread over the subjects, the four levels in turn.
        db.execute(QStringLiteral("UPDATE RISPOSTE SET indice = CASE (_id / 10) % 4 WHEN 0 THEN "
                                  "-2 WHEN 1 THEN -1 WHEN 2 THEN -11 ELSE -111 END "
                                  "WHERE (_id * 7 + _id / 10) % 10 < 6"));
        for (int k = 1; k <= 10; ++k)
            db.execute(QStringLiteral("insert into STATISTICHE (inviato, data, domande , esatte, "
                                      "esame, tempo ,puntiXGruppi, svolti, punti ) values "
                                      "(0, ?, 80, ?, 1, ?, ?, ?, ?)"),
                       QStringLiteral(" 2024/05/%1 10:00:00").arg(k, 2, 10, QLatin1Char('0')),
                       40 + k, QStringLiteral("%1:30").arg(40 + k),
                       QStringLiteral("4-8,5-8,3-8,6-8,4-8,5-8,3-8,6-8,4-8,5-8"), 70 + k,
                       (40 + k) * 0.25);
        db.executeScript(QStringLiteral("COMMIT"));
        core::openBattery(battery); // the subject indexes, made once
        core::Preferenze::setString(core::Pref::Last_Id_Concorso, battery);
        core::Preferenze::setInt(core::Pref::SimulazioniEseguite, 10, battery);
    }
};

Device &device()
{
    static Device *made = new Device;
    return *made;
}

// CalcolaStat's reading: the battery opened, every figure of the window.
void Figures(benchmark::State &state)
{
    device();
    std::vector<double> micros;
    quizmenu::stat::Figures f;
    for (auto _ : state) {
        const auto begin = Clock::now();
        core::BatteryOpening opened = core::openBattery(battery);
        f = quizmenu::stat::figuresOf(*opened.con, battery);
        micros.push_back(microsSince(begin));
    }
    report(state, micros);
    state.counters["questions"] = f.levels.t;
    state.counters["done"] = f.levels.done();
    state.counters["rows"] = double(f.simulations.size());
}

// The same on a battery already open: what the opening costs is the difference.
void FiguresOpenBattery(benchmark::State &state)
{
    device();
    core::BatteryOpening opened = core::openBattery(battery);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto begin = Clock::now();
        benchmark::DoNotOptimize(quizmenu::stat::figuresOf(*opened.con, battery));
        micros.push_back(microsSince(begin));
    }
    report(state, micros);
}

// The five counts alone.
void LevelCounts(benchmark::State &state)
{
    device();
    core::BatteryOpening opened = core::openBattery(battery);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto begin = Clock::now();
        benchmark::DoNotOptimize(quizmenu::stat::countLevels(*opened.con));
        micros.push_back(microsSince(begin));
    }
    report(state, micros);
}

// The window opened on the real scene and every frame until its fill is over, again and again.
void OpeningAnimation(benchmark::State &state)
{
    device();
    QTemporaryDir scratch;
    engine::Engine engine(bench::recordingServices(scratch));
    QQuickWindow window;
    window.resize(405, 720);
    engine.attach(&window);
    window.show();
    quizmenu::registerScene(engine.registry());
    static const presentation::GlobalGenSoundSettings sounds;
    presentation::MySoundPlayer::create(engine, sounds);
    engine.scenes().load(QStringLiteral("MenuQuiz"));
    for (int i = 0; i < 5; ++i)
        engine.frame(1.0 / 60);
    window.grabWindow();

    std::vector<double> work, drawn;
    double frames = 0;
    for (auto _ : state) {
        engine.scenes().invoke(QStringLiteral("Stat"));
        int n = 0;
        while (engine.scheduler().runningSteps() > 0 && n < 1000) {
            auto begin = Clock::now();
            engine.frame(1.0 / 60);
            work.push_back(microsSince(begin));
            window.grabWindow();
            drawn.push_back(microsSince(begin));
            ++n;
        }
        frames = n;
        engine.scenes().invoke(QStringLiteral("BackStat"));
        for (int i = 0; i < 40; ++i)
            engine.frame(1.0 / 60);
    }
    report(state, work, "frame_");
    report(state, drawn, "drawn_frame_");
    state.counters["frames"] = frames;
}

} // namespace

BENCHMARK(Figures)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(FiguresOpenBattery)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(LevelCounts)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(OpeningAnimation)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
