// The quiz menu's two costs that land in one frame:
// - the seven counts of the pre-quiz window (the battery opened, five COUNT queries and the
//   favourites) on a 100,000-question synthetic battery, for all subjects and for a
//   two-subject filter;
// - the subject list of a battery with 200 subjects: the query on the main database, the frame
//   that builds the rows, the frame that lays them out, and the opening of the topic window.
// Each is timed on its own, repeatedly, and reported as median and 99th percentile; beside it
// the same work on copies of the files without the indexes.
#include "BenchKit.h"
#include "Synthetic.h"
#include "core/Basedati.h"
#include "core/BatteryFile.h"
#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "core/Scrambling.h"
#include "engine/scene/Engine.h"
#include "engine/services/QtNetwork.h"
#include "engine/services/RecordingAudio.h"
#include "engine/storage/DataFolder.h"
#include "presentation/GlobalGenSoundSettings.h"
#include "presentation/MySoundPlayer.h"
#include "quizmenu/Counters.h"
#include "quizmenu/MenuQuiz.h"
#include "quizmenu/Subjects.h"

#include <QFile>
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

// A device with 100,000-question batteries of ten subjects: "9001" with 60 % of the questions
// answered (at -2, -1, -11, -111) and every 13th a favourite, "9011" with 10 % answered;
// beside them copies of 9001 with only the single-column indexes ("9002", as an older
// template made them) and without any index ("9003"), opened without the battery opener that
// adds the subject indexes to such files, and one more copy like 9002 for that opener ("9004").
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
    }
    QString file(const char *id) const { return dir.filePath(core::NomeDB(QLatin1String(id))); }

    void battery(const char *id, int questions, int answeredTenths)
    {
        core::Basedati made(core::NomeDB(QString()), core::NomeDB(QLatin1String(id)));
        core::Connection &db = *made.con;
        db.executeScript(QStringLiteral("BEGIN"));
        const QString key = core::Config::current().ParolaQ;
        const std::optional<int> answered[] = { -2, -1, -2, -11, -1, -111, -2, -1, -11, -111 };
        quint32 n = 0;
        for (const content::Domanda &d : content::syntheticLibrary(questions).domande) {
            // Spread over the subjects, which come in turn, so no subject holds a single level.
            const quint32 spread = (n * 7 + n / 10) % 10;
            const std::optional<int> level
                = int(spread) < answeredTenths ? answered[(n / 10) % 10] : std::nullopt;
            const std::optional<int> favourite = n % 13 == 0 ? std::optional<int>(1) : std::nullopt;
            db.execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, immagine, "
                                      "risposta1, risposta2, risposta3, risposta4, risposta5, "
                                      "corretta, idconcorso, indice, preferito) "
                                      "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       d.id, d.idMateria, d.testo, d.immagine,
                       core::EncryptDecrypt(d.risposte.value(0), key), d.risposte.value(1),
                       core::EncryptDecrypt(d.risposte.value(2), key), d.risposte.value(3),
                       d.risposte.value(4), d.corretta, d.idConcorso, level, favourite);
            ++n;
        }
        db.executeScript(QStringLiteral("COMMIT"));
    }

    void copies()
    {
        QFile::copy(file("9001"), file("9002"));
        QFile::copy(file("9001"), file("9003"));
        core::Connection single = core::Connection::open(file("9002"));
        single.executeScript(QStringLiteral("DROP INDEX RISPOSTE_idmateria_indice; DROP INDEX "
                                            "RISPOSTE_idmateria_preferito;"));
        QFile::copy(file("9002"), file("9004"));
        core::Connection none = core::Connection::open(file("9003"));
        none.executeScript(QStringLiteral(
            "DROP INDEX RISPOSTE_indice; DROP INDEX IF EXISTS RISPOSTE_idmateria; DROP INDEX "
            "RISPOSTE_preferito; DROP INDEX RISPOSTE_idmateria_indice; DROP INDEX "
            "RISPOSTE_idmateria_preferito;"));
    }

    QStringList subjects()
    {
        core::Connection db = core::Connection::open(file("9001"));
        struct Materia {
            QString idmateria;
            static const auto &columns()
            {
                static const std::array<core::Column<Materia>, 1> c {
                    { core::column<&Materia::idmateria>("idmateria") }
                };
                return c;
            }
        };
        QStringList ids;
        for (const Materia &m : db.query<Materia>(
                 QStringLiteral("SELECT DISTINCT idmateria FROM RISPOSTE ORDER BY idmateria")))
            ids.append(m.idmateria);
        return ids;
    }
};

Device &device100k()
{
    static Device *made = [] {
        auto *d = new Device;
        d->battery("9001", 100000, 6);
        d->battery("9011", 100000, 1);
        d->copies();
        // A file of an older template gains the subject indexes at its first opening through
        // the battery opener (timed alone).
        const auto begin = Clock::now();
        core::openBattery(QStringLiteral("9004"));
        std::printf("first opening of an older template's file, the subject indexes made: "
                    "%.1f ms\n",
                    microsSince(begin) / 1000);
        return d;
    }();
    return *made;
}

enum class Opener { Battery, Plain };

// initContatori's work: the battery opened, the seven counts.
void Counts(benchmark::State &state, const char *battery, Opener opener, int subjects)
{
    Device &device = device100k();
    const QStringList filter = device.subjects().mid(0, subjects);
    std::vector<double> micros;
    quizmenu::Counts counted;
    for (auto _ : state) {
        const auto begin = Clock::now();
        std::optional<core::Connection> db;
        if (opener == Opener::Battery)
            db = std::move(core::openBattery(QLatin1String(battery)).con);
        else
            db = core::Connection::open(device.file(battery));
        counted = quizmenu::countQuestions(*db, filter);
        micros.push_back(microsSince(begin));
    }
    report(state, micros);
    state.counters["questions"] = counted.quizTutti;
    state.counters["answered"] = counted.quizTutti - counted.quizNonEff;
}

// 60 % answered, through the battery opener (every index of the template).
void Counts60(benchmark::State &s)
{
    Counts(s, "9001", Opener::Battery, 0);
}
void Counts60TwoSubjects(benchmark::State &s)
{
    Counts(s, "9001", Opener::Battery, 2);
}
// 10 % answered.
void Counts10(benchmark::State &s)
{
    Counts(s, "9011", Opener::Battery, 0);
}
void Counts10TwoSubjects(benchmark::State &s)
{
    Counts(s, "9011", Opener::Battery, 2);
}
// 60 % answered, the single-column indexes only (an older template's file).
void Counts60SingleColumnIndexes(benchmark::State &s)
{
    Counts(s, "9002", Opener::Plain, 0);
}
void Counts60TwoSubjectsSingleColumnIndexes(benchmark::State &s)
{
    Counts(s, "9002", Opener::Plain, 2);
}
// 60 % answered, no index at all.
void Counts60NoIndexes(benchmark::State &s)
{
    Counts(s, "9003", Opener::Plain, 0);
}
void Counts60TwoSubjectsNoIndexes(benchmark::State &s)
{
    Counts(s, "9003", Opener::Plain, 2);
}

// A main database whose battery "9001" has 200 subjects; with `indexes` false the catalogue's
// indexes are dropped.
void catalogueOf200(bool indexes)
{
    core::Basedati main(core::NomeDB(QString()));
    core::Connection &db = *main.con;
    db.executeScript(QStringLiteral("BEGIN"));
    db.execute(QStringLiteral("DELETE FROM MATERIE_CONCORSI WHERE id_concorso = '9001'"));
    const char *names[] = { "Diritto",        "Storia",  "Matematica", "Geografia",  "Informatica",
                            "Lingua inglese", "Chimica", "Sicurezza",  "Statistica", "Arte" };
    for (int i = 0; i < 200; ++i)
        db.execute(QStringLiteral("INSERT INTO MATERIE_CONCORSI (id, name, id_materia, "
                                  "id_concorso, sel) VALUES (?, ?, ?, '9001', 0)"),
                   QStringLiteral("9001-%1").arg(i),
                   QStringLiteral("%1 %2, parte %3")
                       .arg(QLatin1String(names[i % 10]))
                       .arg(i / 10 + 1)
                       .arg(i % 7 + 1),
                   QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')));
    db.executeScript(QStringLiteral("COMMIT"));
    if (!indexes)
        db.executeScript(QStringLiteral("DROP INDEX IF EXISTS MATERIE_CONCORSI_id_materia; "
                                        "DROP INDEX IF EXISTS MATERIE_CONCORSI_id_concorso;"));
}

void SubjectQuery(benchmark::State &state, bool indexes)
{
    Device device;
    catalogueOf200(indexes);
    std::vector<double> micros;
    qsizetype rows = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        core::Basedati main(core::NomeDB(QString()));
        rows = quizmenu::subjectsOf(*main.con, QStringLiteral("9001")).size();
        micros.push_back(microsSince(begin));
    }
    report(state, micros);
    state.counters["subjects"] = double(rows);
}
void SubjectQuery200(benchmark::State &s)
{
    SubjectQuery(s, true);
}
void SubjectQuery200NoIndexes(benchmark::State &s)
{
    SubjectQuery(s, false);
}

// The quiz menu of a battery with 200 subjects, started again and again: the frame that
// starts the screen (its subject query included), each of the frames that build the rows and
// lay them out (and all of them together), and the frame in which the topic window opens and
// lays its grid out again. Rendering is Qt Quick's and is not counted.
void SubjectListScene(benchmark::State &state)
{
    Device device;
    catalogueOf200(true);
    core::Preferenze::setString(core::Pref::Last_Id_Concorso, QStringLiteral("9001"));
    {
        core::Basedati battery(core::NomeDB(QString()), core::NomeDB(QStringLiteral("9001")));
    }

    QTemporaryDir scratch;
    engine::Engine engine(bench::recordingServices(scratch));
    QQuickWindow window;
    window.resize(405, 720);
    engine.attach(&window);
    window.show();
    quizmenu::registerScene(engine.registry());
    static const presentation::GlobalGenSoundSettings sounds;
    presentation::MySoundPlayer::create(engine, sounds);

    std::vector<double> start, rowFrames, open, whole;
    double frames = 0;
    for (auto _ : state) {
        engine.scenes().load(QStringLiteral("MenuQuiz"));
        auto begin = Clock::now();
        engine.frame(1.0 / 60); // the scene made, created and started
        start.push_back(microsSince(begin));
        // The frames that build the rows and lay them out, until the list is whole.
        const engine::Widget grid = engine.scenes().root().find(QStringLiteral("GridMateria"));
        int n = 0;
        double total = 0;
        while (engine.scheduler().runningSteps() > 0 && n < 100) {
            begin = Clock::now();
            engine.frame(1.0 / 60);
            const double us = microsSince(begin);
            rowFrames.push_back(us);
            total += us;
            ++n;
        }
        whole.push_back(total);
        frames = n;
        state.counters["rows"] = grid.childCount();
        QCoreApplication::processEvents();
        begin = Clock::now();
        engine.scenes().invoke(QStringLiteral("PerArgomento"));
        engine.frame(1.0 / 60); // the grid laid out again
        open.push_back(microsSince(begin));
    }
    report(state, start, "start_");
    report(state, rowFrames, "row_frame_");
    report(state, whole, "list_");
    report(state, open, "open_");
    state.counters["list_frames"] = frames;
}

} // namespace

BENCHMARK(Counts60)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(Counts60TwoSubjects)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(Counts10)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(Counts10TwoSubjects)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(Counts60SingleColumnIndexes)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(Counts60TwoSubjectsSingleColumnIndexes)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(Counts60NoIndexes)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(Counts60TwoSubjectsNoIndexes)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(SubjectQuery200)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(SubjectQuery200NoIndexes)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(SubjectListScene)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_MAIN();
