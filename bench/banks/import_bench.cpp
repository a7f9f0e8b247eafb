// The import of a synthetic battery from the content generator, as the download pass does it:
// the body decoded and cut once, then one slice of 10 records per frame (the records read,
// answers scrambled, each insert in its savepoint, one commit, the bar). Beside it, in the
// same run, the same records inserted one autocommit statement each. Each slice is timed on
// its own, so the median and the 99th percentile of single slices are reported as counters.
#include "Synthetic.h"
#include "banks/BatteryImport.h"
#include "banks/BatteryRegistry.h"
#include "banks/DownloadBody.h"
#include "banks/DownloadPass.h"
#include "banks/PreparedStatement.h"
#include "core/Basedati.h"
#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/Scrambling.h"
#include "engine/loop/Component.h"
#include "engine/loop/Scheduler.h"
#include "engine/services/Network.h"
#include "engine/storage/DataFolder.h"
#include "wire/Records.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <vector>

using namespace banks;
using Clock = std::chrono::steady_clock;

namespace {

QByteArray syntheticBody(int questions)
{
    QList<wire::QuestionRecord> list;
    for (const content::Domanda &d : content::syntheticLibrary(questions).domande) {
        wire::QuestionRecord r { d.id, d.idMateria, d.testo,     d.immagine,
                                 {},   d.corretta,  d.idConcorso };
        for (qsizetype i = 0; i < d.risposte.size(); ++i)
            r.risposte[size_t(i)] = d.risposte[i];
        list.append(r);
    }
    return wire::encodeBody(list);
}

const QByteArray &body10k()
{
    static const QByteArray body = syntheticBody(10000);
    return body;
}

struct Setup {
    QTemporaryDir dir;
    core::GlobalGen state;
    Setup() { engine::DataFolder::setPath(dir.path()); }
};

core::Connection freshBattery(const QString &id)
{
    deleteBatteryFile(id);
    return std::move(*openBatteryFile(id));
}

void reportPercentiles(benchmark::State &state, std::vector<double> &micros)
{
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[size_t(q * double(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

// Decoding and cutting the whole body happens once, in the frame before the import; its share
// of a slice is this time divided by the 1,000 slices of a 10,000-question body.
void DecodeAndCut10k(benchmark::State &state)
{
    for (auto _ : state) {
        const DownloadBody body = readBody(body10k(), QStringLiteral("9001"));
        benchmark::DoNotOptimize(body.records.size());
    }
    state.counters["slices"] = 1000;
}

// One step() of the importer: 10 records, one transaction, a savepoint each, the bar.
void SlicePerTransaction(benchmark::State &state)
{
    Setup setup;
    const DownloadBody body = readBody(body10k(), QStringLiteral("9001"));
    const QString key = core::Config::current().ParolaQ;
    auto import = std::make_unique<BatteryImport>(freshBattery(QStringLiteral("9001")),
                                                  body.records, body.count, key);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = Clock::now();
        BatteryImport::State s = import->step();
        benchmark::DoNotOptimize(import->progress());
        const std::chrono::duration<double, std::micro> took = Clock::now() - start;
        state.SetIterationTime(took.count() / 1e6);
        micros.push_back(took.count());
        if (s != BatteryImport::State::Running) {
            state.PauseTiming();
            import.reset();
            import = std::make_unique<BatteryImport>(freshBattery(QStringLiteral("9001")),
                                                     body.records, body.count, key);
            state.ResumeTiming();
        }
    }
    reportPercentiles(state, micros);
}

// The same 10 records, read and scrambled the same way, by hand: each insert its own
// autocommit transaction, or one transaction with a savepoint per record as the importer does;
// in the battery file's own rollback journal (every commit syncs) or in the write-ahead log
// with NORMAL syncing that the importer switches to.
void SliceByHand(benchmark::State &state)
{
    const bool wal = state.range(0) == 1;
    const bool perSlice = state.range(1) == 1;
    Setup setup;
    const DownloadBody body = readBody(body10k(), QStringLiteral("9001"));
    const QString key = core::Config::current().ParolaQ;
    const QString sql = QStringLiteral(
        "insert or replace into RISPOSTE (_id, idmateria, testo, immagine, risposta1, "
        "risposta2, risposta3, risposta4, risposta5, corretta, idconcorso) values (?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?)");
    std::unique_ptr<core::Connection> db;
    std::unique_ptr<PreparedStatement> insert;
    const auto open = [&] {
        insert.reset();
        db = std::make_unique<core::Connection>(freshBattery(QStringLiteral("9001")));
        if (wal)
            db->executeScript(QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = "
                                             "NORMAL; PRAGMA wal_autocheckpoint = 4000;"));
        insert = std::make_unique<PreparedStatement>(*db, sql);
    };
    open();
    int next = 0;
    double bar = 0;
    std::vector<double> micros;
    for (auto _ : state) {
        if (next >= body.count) {
            state.PauseTiming();
            open();
            next = 0;
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        if (perSlice)
            db->execute(QStringLiteral("BEGIN"));
        for (const int end = next + 10; next < end; ++next) {
            const auto q = wire::readQuestion(body.records[next]);
            if (perSlice)
                db->execute(QStringLiteral("SAVEPOINT domanda"));
            insert->run(q->id, q->idMateria, q->testo, q->immagine,
                        core::EncryptDecrypt(q->risposte[0], key), q->risposte[1],
                        core::EncryptDecrypt(q->risposte[2], key), q->risposte[3], q->risposte[4],
                        q->corretta, q->idConcorso);
            if (perSlice)
                db->execute(QStringLiteral("RELEASE domanda"));
        }
        if (perSlice)
            db->execute(QStringLiteral("COMMIT"));
        bar = double(next) / body.count;
        benchmark::DoNotOptimize(bar);
        const std::chrono::duration<double, std::micro> took = Clock::now() - start;
        state.SetIterationTime(took.count() / 1e6);
        micros.push_back(took.count());
    }
    reportPercentiles(state, micros);
}

// The whole download pass for a 5,000-question battery on the engine's frame loop, counted in
// frames: the answer is at hand at once (no network time), so what is counted is the pass's
// own frames: the request's frame, the decoding, the wait before the import, one frame per
// slice, the 0.5 s after the registration (at 60 frames a second).
class AnsweringNetwork : public engine::Network {
public:
    explicit AnsweringNetwork(QByteArray body)
        : body(std::move(body))
    {
    }
    engine::Request get(const QUrl &, const engine::RequestLimits &) override { return answer(); }
    engine::Request postForm(const QUrl &, const wire::FormFields &,
                             const engine::RequestLimits &) override
    {
        return answer();
    }
    engine::BlockingReply blockingGet(const QUrl &, int) override { return { 200, {}, body }; }

private:
    engine::Request answer() const
    {
        auto state = std::make_shared<engine::Request::State>();
        state->done = true;
        state->status = 200;
        state->body = engine::Body(body);
        state->progress = 1;
        return engine::Request(state);
    }
    QByteArray body;
};

struct SilentScreen : DownloadScreen {
    void show(const QString &, bool) override { }
    void setProgress(double) override { }
    void setProgressLabel(const QString &) override { }
    void message(const QString &) override { }
    void warn(const QString &, const QString &) override { }
    void keepScreenOn(bool) override { }
    void showCurrentBattery(const CurrentBattery &) override { }
    void rebuildList() override { }
    void playPassed() override { }
    void unitsDone() override { }
};

struct Owner : engine::Component {
    using engine::Component::Component;
};

void WholePass5000(benchmark::State &state)
{
    Setup setup;
    AnsweringNetwork network(syntheticBody(5000));
    const core::Config config = core::Config::current();
    SilentScreen screen;
    std::vector<double> frameMs;
    for (auto _ : state) {
        state.PauseTiming();
        deleteBatteryFile(QStringLiteral("9002"));
        engine::Scheduler scheduler;
        Owner owner(scheduler);
        DownloadPass pass(network, config, screen);
        state.ResumeTiming();
        frameMs.clear();
        owner.start(
            pass.run({ QStringLiteral("9002"), QStringLiteral("Sintetico"), false, {}, {} }));
        while (scheduler.runningSteps() > 0) {
            const auto start = Clock::now();
            scheduler.frame(1.0 / 60.0);
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["frames"] = double(frameMs.size());
    state.counters["seconds_at_60fps"] = double(frameMs.size()) / 60.0;
    state.counters["median_frame_ms"] = sorted[sorted.size() / 2];
    state.counters["p99_frame_ms"] = sorted[size_t(0.99 * double(sorted.size() - 1))];
    state.counters["worst_frame_ms"] = sorted.back();
    // the frame that decodes the body, and the last slice's (the log folded into the file)
    const auto decoding = std::max_element(frameMs.begin(), frameMs.begin() + 10);
    state.counters["decode_frame_ms"] = *decoding;
    state.counters["fold_frame_ms"] = frameMs[frameMs.size() - 31];
}

} // namespace

BENCHMARK(DecodeAndCut10k)->Unit(benchmark::kMillisecond)->Repetitions(5);
// The importer itself: 3,000 slices, three passes over the 10,000 questions.
BENCHMARK(SlicePerTransaction)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);
// {journal: 0 rollback, 1 write-ahead log} x {0 autocommit, 1 one transaction per slice}
BENCHMARK(SliceByHand)
    ->ArgNames({ "wal", "per_slice" })
    ->Args({ 0, 0 })
    ->Args({ 0, 1 })
    ->Args({ 1, 0 })
    ->Args({ 1, 1 })
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(WholePass5000)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    core::Config::setCurrent(core::Config::load());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
