// Building a download body as the server does (records, then UTF-7) and reading it back as
// the application does, for synthetic batteries of 1,000 to 100,000 questions.
#include "Synthetic.h"
#include "wire/Encoding.h"
#include "wire/Records.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark builds its input here, or the body made from it, before its timing loop, so
// generating the questions is never part of the measured time. Building is measured whole and as
// composing alone; reading runs the opposite way from one prepared body.
QList<wire::QuestionRecord> records(int count)
{
    QList<wire::QuestionRecord> list;
    for (const content::Domanda &d : content::syntheticLibrary(count).domande) {
        wire::QuestionRecord r { d.id, d.idMateria, d.testo,     d.immagine,
                                 {},   d.corretta,  d.idConcorso };
        // Answers keep their position, and slots beyond the question's last answer stay as the
        // empty braces above left them.
        for (qsizetype i = 0; i < d.risposte.size(); ++i)
            r.risposte[size_t(i)] = d.risposte[i];
        list.append(r);
    }
    return list;
}

void BuildUtf7Body(benchmark::State &state)
{
    const auto questions = records(int(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray body = wire::encodeBody(questions);
        bytes = body.size();
        benchmark::DoNotOptimize(body.constData());
    }
    state.counters["body_bytes"] = double(bytes);
}

void ComposeRecordsOnly(benchmark::State &state)
{
    const auto questions = records(int(state.range(0)));
    // Set against BuildUtf7Body at the same 10,000 questions, the difference is roughly the cost
    // of the UTF-7 step.
    for (auto _ : state)
        benchmark::DoNotOptimize(wire::composeBody(questions).constData());
}

void ReadBody(benchmark::State &state)
{
    const QByteArray body = wire::encodeBody(records(int(state.range(0))));
    for (auto _ : state) {
        const QStringList list = wire::splitRecords(*wire::decodeUtf7(body));
        // The first piece serves twice: the question count is taken from it, and the loop then
        // reads it as question 0.
        const int count = wire::recordCount(list[0]);
        int read = 0;
        for (int i = 0; i < count; ++i)
            read += wire::readQuestion(list[i]) ? 1 : 0;
        benchmark::DoNotOptimize(read);
    }
}

} // namespace

BENCHMARK(BuildUtf7Body)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeRecordsOnly)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBody)->Arg(10000)->Unit(benchmark::kMillisecond);
