// Storing an exam's result at the steady state of ten stored simulations: the pruning and the
// insert in one transaction (as the result does it), side by side with the same two statements
// each in its own transaction (autocommit), both on the battery file's shipped journal.
#include "core/Basedati.h"
#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/Names.h"
#include "engine/storage/DataFolder.h"
#include "quiz/end/ExamRecord.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quiz::end;

namespace {

const QString battery = QStringLiteral("1011");

struct Setup {
    QTemporaryDir dir;
    core::GlobalGen state;
    QDateTime moment { QDate(2024, 3, 1), QTime(8, 0) };
    RunCounts run;

    Setup()
    {
        engine::DataFolder::setPath(dir.path());
        core::Basedati::setPackageFolder(QStringLiteral(":/"));
        core::Basedati(QStringLiteral("basedati.db"), core::NomeDB(battery));
        run.NrDomandeQuiz = 80;
        run.contaRisposte = 80;
        run.contaRisposteEsatte = 61;
        run.InSimulaEsame = true;
        run.esattiPerMat = { 9, 8, 10, 7, 9, 8, 10 };
        run.fattiPerMat = { 12, 11, 12, 11, 12, 11, 11 };
        for (int i = 0; i < 10; ++i)
            registraEsame(battery, next());
    }
    core::STATISTICHE next()
    {
        moment = moment.addSecs(61);
        return rigaEsame(run, QStringLiteral("42:17"), moment);
    }
};

void PruneAndInsertInOneTransaction(benchmark::State &s)
{
    Setup setup;
    for (auto _ : s)
        registraEsame(battery, setup.next());
}

void PruneAndInsertEachAutocommit(benchmark::State &s)
{
    Setup setup;
    for (auto _ : s) {
        core::Basedati file(core::NomeDB(battery));
        EliminaRisultatoVecchio(*file.con);
        ScriveInDatabaseRisutatoQuiz(*file.con, setup.next());
    }
}

BENCHMARK(PruneAndInsertInOneTransaction)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(PruneAndInsertEachAutocommit)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
