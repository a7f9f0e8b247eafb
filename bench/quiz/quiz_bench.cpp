// The quiz screen's database work on a 100,000-question synthetic battery from the content
// generator, in the battery file's own journal (as shipped). Each call is timed on its own and
// the median and the 99th percentile are reported as counters; every case runs with the
// template's indexes and, beside it, with them dropped.
//
//   next:  the practice frontier with a mode filter and a two-subject filter, and
//          repositionRecord's own work (answer order, code, verdict), as QuizRun does it
//   save:  the level and the chosen answer of one question
//   draw:  the exam draw of 80, without and with excluding answered questions (the second both
//          with enough never-answered questions and with 40 only, so that 40 are marked)
#include "Synthetic.h"
#include "core/Basedati.h"
#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/Names.h"
#include "core/Scrambling.h"
#include "engine/Random.h"
#include "engine/storage/DataFolder.h"
#include "quiz/QuestionStore.h"
#include "quiz/QuizRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr int questions = 100000;
const QString battery = QStringLiteral("9001");

// Level of question i: 30 % never answered, 20 % wrong, the rest climbing.
std::optional<int> levelOf(int i)
{
    switch ((i * 7919) % 10) {
    case 0:
    case 1:
    case 2:
        return std::nullopt;
    case 3:
    case 4:
        return -2;
    case 5:
    case 6:
        return -1;
    case 7:
    case 8:
        return -11;
    default:
        return -111;
    }
}

// A data folder beside the build (a real disk), with the main file and the battery.
struct Device {
    QTemporaryDir dir { QDir::currentPath() + QStringLiteral("/quiz-bench-XXXXXX") };
    core::GlobalGen state;

    explicit Device(bool indexed, int neverAnswered = -1)
    {
        const QString source = prepared();
        engine::DataFolder::setPath(dir.path());
        QFile::copy(source, dir.filePath(core::NomeDB(battery)));
        QFile(dir.filePath(core::NomeDB(battery)))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        core::Connection db = core::Connection::open(dir.filePath(core::NomeDB(battery)));
        if (!indexed)
            db.executeScript(QStringLiteral(
                "DROP INDEX RISPOSTE_indice; DROP INDEX IF EXISTS RISPOSTE_idmateria; DROP INDEX "
                "RISPOSTE_preferito; DROP INDEX RISPOSTE_idmateria_indice; DROP INDEX "
                "RISPOSTE_idmateria_preferito;"));
        if (neverAnswered >= 0) {
            db.execute(QStringLiteral("UPDATE RISPOSTE SET indice = -1 WHERE indice IS NULL"));
            db.execute(QStringLiteral("UPDATE RISPOSTE SET indice = NULL WHERE _id IN (SELECT _id "
                                      "FROM RISPOSTE ORDER BY _id LIMIT ?)"),
                       neverAnswered);
        }
    }

    // The battery built once per run: the template, then the synthetic questions with answers
    // 1 and 3 scrambled and the levels above.
    static QString prepared()
    {
        static QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/quiz-bench-XXXXXX"));
        static const QString file = [] {
            engine::DataFolder::setPath(folder.path());
            core::Connection db
                = std::move(*core::Basedati(core::NomeDB(QString()), core::NomeDB(battery)).con);
            const QString key = core::Config::current().ParolaQ;
            db.execute(QStringLiteral("BEGIN"));
            int i = 0;
            for (const auto &d : content::syntheticLibrary(questions).domande) {
                const auto answer = [&](int k) -> std::optional<QString> {
                    if (k >= d.risposte.size())
                        return std::nullopt;
                    return k == 0 || k == 2 ? core::EncryptDecrypt(d.risposte[k], key)
                                            : d.risposte[k];
                };
                db.execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, immagine, "
                                          "indice, risposta1, risposta2, risposta3, risposta4, "
                                          "risposta5, corretta, idconcorso) VALUES (?, ?, ?, ?, "
                                          "?, ?, ?, ?, ?, ?, ?, ?)"),
                           d.id, d.idMateria, d.testo, d.immagine, levelOf(i++), answer(0),
                           answer(1), answer(2), answer(3), answer(4), d.corretta, d.idConcorso);
            }
            db.execute(QStringLiteral("COMMIT"));
            return folder.filePath(core::NomeDB(battery));
        }();
        return file;
    }
};

void report(benchmark::State &state, std::vector<double> &micros)
{
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[size_t(q * double(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

template<class Work> void timed(benchmark::State &state, std::vector<double> &micros, Work work)
{
    const auto start = Clock::now();
    work();
    const std::chrono::duration<double, std::micro> took = Clock::now() - start;
    state.SetIterationTime(took.count() / 1e6);
    micros.push_back(took.count());
}

// Draws nothing: the screen part of repositionRecord is the scene's.
class NoScreen : public quiz::QuizScreen {
public:
    void showQuestion(const quiz::ShownQuestion &q) override { benchmark::DoNotOptimize(q.id); }
    void showPosition(const QString &) override { }
    void showVerdict(const quiz::Verdict &) override { }
    void showAnswersGiven(int) override { }
    void showAnswersGivenLabel(bool) override { }
    void errorMessage(const QString &text) override { qFatal("%s", qPrintable(text)); }
    void play(quiz::Sound) override { }
    void offerResults() override { }
};

// The practice modes measured: wrong answers, never answered, every question; each of two
// subjects.
const QString modes[]
    = { QStringLiteral(" INDICE = -2 "), QStringLiteral(" ifnull(INDICE, '') = ''"), QString() };

quiz::HandOver twoSubjects(const QString &mode = modes[0])
{
    quiz::HandOver h;
    h.StrFiltroModalita = mode;
    h.StrIdArgomento = { QStringLiteral("SYN02"), QStringLiteral("SYN05") };
    h.NrDomandeQuiz = questions;
    h.Materie = { QStringLiteral("SYN01"), QStringLiteral("SYN02"), QStringLiteral("SYN05") };
    h.Last_Id_Concorso = battery;
    h.ParolaQ = core::Config::current().ParolaQ;
    return h;
}

void NextQuestion(benchmark::State &state)
{
    Device device(state.range(0) == 1);
    const QString mode = modes[state.range(1)];
    NoScreen screen;
    engine::Random random(1);
    quiz::TimerState timer;
    auto run = std::make_unique<quiz::QuizRun>(twoSubjects(mode), screen, random, timer);
    run->start();
    std::vector<double> micros;
    for (auto _ : state) {
        const int before = run->CountRecord;
        timed(state, micros, [&] { run->CaricaRecordSuccessivo(); });
        if (run->CountRecord == before) { // the end of the matching questions: a new run
            state.PauseTiming();
            run = std::make_unique<quiz::QuizRun>(twoSubjects(mode), screen, random, timer);
            run->start();
            state.ResumeTiming();
        }
    }
    report(state, micros);
}

// repositionRecord alone, on a row already read: the answer order, its code and the redraw.
void RepositionRecordAlone(benchmark::State &state)
{
    Device device(true);
    NoScreen screen;
    engine::Random random(1);
    quiz::TimerState timer;
    quiz::QuizRun run(twoSubjects(), screen, random, timer);
    const core::RISPOSTE row = *quiz::QuestionStore(battery).byId(900000002);
    std::vector<double> micros;
    for (auto _ : state) {
        run.VettorePosD[0] = 0; // a first showing each time: the shuffle runs
        timed(state, micros, [&] { run.repositionRecord(row); });
    }
    report(state, micros);
}

// One question read by its id: the opening of the battery file and a point query.
void QuestionById(benchmark::State &state)
{
    Device device(true);
    const quiz::QuestionStore store(battery);
    engine::Random random(2);
    std::vector<double> micros;
    for (auto _ : state) {
        const int id = 900000001 + random.range(0, questions);
        timed(state, micros, [&] { benchmark::DoNotOptimize(store.byId(id)); });
    }
    report(state, micros);
}

void SaveAnswer(benchmark::State &state)
{
    Device device(state.range(0) != 0);
    if (state.range(0) == 2) {
        core::Connection db = core::Connection::open(device.dir.filePath(core::NomeDB(battery)));
        db.executeScript(QStringLiteral("PRAGMA journal_mode = WAL;"));
    }
    const quiz::QuestionStore store(battery);
    engine::Random random(3);
    std::vector<double> micros;
    for (auto _ : state) {
        const int id = 900000001 + random.range(0, questions);
        timed(state, micros, [&] { store.saveAnswer(id, -1, 2); });
    }
    report(state, micros);
}

void ExamDraw(benchmark::State &state)
{
    const bool indexed = state.range(0) == 1;
    const bool exclude = state.range(1) >= 0;
    Device device(indexed, int(state.range(1)));
    const quiz::QuestionStore store(battery);
    std::vector<double> micros;
    for (auto _ : state)
        timed(state, micros, [&] { benchmark::DoNotOptimize(store.drawExam(80, exclude)); });
    report(state, micros);
}

} // namespace

// range(0): 1 with the template's indexes, 0 without.
// range(1): the mode (wrong, never answered, all), always with two subjects.
BENCHMARK(NextQuestion)
    ->ArgsProduct({ { 1, 0 }, { 0, 1, 2 } })
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RepositionRecordAlone)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuestionById)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
// range(0): 1 with the template's indexes, 0 without, 2 with them and the write-ahead log
// instead of the shipped rollback journal (each opening keeps SQLite's default syncing), for
// comparison.
BENCHMARK(SaveAnswer)
    ->Arg(1)
    ->Arg(0)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);
// range(1): -1 no exclusion; otherwise exclusion with that many never-answered questions
// (30,000 in the battery as generated: -1 in the second place keeps them).
BENCHMARK(ExamDraw)
    ->Args({ 1, -1 })
    ->Args({ 0, -1 })
    ->Args({ 1, 30000 })
    ->Args({ 0, 30000 })
    ->Args({ 1, 40 })
    ->Args({ 0, 40 })
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
