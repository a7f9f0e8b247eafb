// Cost of opening the main database: an ordinary opening of the existing file, a first
// provisioning (template copy), and the provisioning of a newer template that carries the
// user's rows over.
#include "core/Basedati.h"
#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/Preferences.h"
#include "engine/storage/DataFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace core;

namespace {

// The folder and the global state for one benchmark run. VersioneDb is 1, so a LastDbVer of 0, as
// the upgrade case sets it, stands for an older database.
struct Setup {
    QTemporaryDir dir;
    GlobalGen state;
    Setup()
    {
        engine::DataFolder::setPath(dir.path());
        state.VersioneDb = 1;
    }
    QString mainFile() const { return dir.filePath(QStringLiteral("basedati.db")); }
};

void OpenExisting(benchmark::State &s)
{
    Setup setup;
    {
        // Provisions the file once and closes it at the end of the block, so the loop below finds
        // it already in place.
        Basedati first(QStringLiteral("basedati.db"));
    }
    for (auto _ : s) {
        // The object dies at the end of each pass, so closing the database is timed along with
        // opening it.
        Basedati db(QStringLiteral("basedati.db"));
        benchmark::DoNotOptimize(db.con->handle());
    }
}

void ProvisionFirstCopy(benchmark::State &s)
{
    Setup setup;
    for (auto _ : s) {
        s.PauseTiming();
        // The previous pass has already closed its database here. Without the removal, only the
        // first pass would copy the template.
        QFile::remove(setup.mainFile());
        s.ResumeTiming();
        Basedati db(QStringLiteral("basedati.db"));
        benchmark::DoNotOptimize(db.con->handle());
    }
}

void ProvisionUpgradeKeepingRows(benchmark::State &s)
{
    Setup setup;
    {
        Basedati db(QStringLiteral("basedati.db"));
        // The rows to carry over: 200 here and 10 below, whose days run from 10 to 19 and so keep
        // two digits.
        for (int i = 0; i < 200; ++i)
            db.con->execute(QStringLiteral("INSERT INTO SCARICATI VALUES (?, ?)"),
                            QString::number(i), QStringLiteral("Batteria %1").arg(i));
        for (int i = 0; i < 10; ++i)
            db.con->execute(QStringLiteral("INSERT INTO STATISTICHE (data, punti) VALUES (?, ?)"),
                            QStringLiteral("2024/01/%1 10:00:00").arg(i + 10), 3.5);
    }
    for (auto _ : s) {
        s.PauseTiming();
        // Set back before every opening, so that each pass is an upgrade and not just the first.
        Preferenze::setInt(Pref::LastDbVer, 0);
        s.ResumeTiming();
        Basedati db(QStringLiteral("basedati.db"));
        benchmark::DoNotOptimize(db.con->handle());
    }
}

} // namespace

BENCHMARK(OpenExisting)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly();
BENCHMARK(ProvisionFirstCopy)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly();
BENCHMARK(ProvisionUpgradeKeepingRows)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Installed before the configuration loads, so Qt messages from loading and from the timed
    // code stay out of the results.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Config::setCurrent(Config::load());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
