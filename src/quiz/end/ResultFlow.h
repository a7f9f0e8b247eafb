#pragma once

#include "engine/loop/Step.h"
#include "quiz/end/BestResult.h"
#include "quiz/end/Figures.h"

namespace quiz::end {

struct EndContext;

// The result of a run: the automatic offer after the last answer, the result button, the
// hand-in question of an unfinished exam, the time-out message, and the figures with, for an
// exam, the stored row and the battery's counters.
class ResultFlow {
public:
    static constexpr double attesaOfferta = 0.7;
    static constexpr double attesaChiusuraEsito = 0.5;

    explicit ResultFlow(EndContext &context);

    // The delayed offer started by the last answer.
    engine::Step MostraRisultatiQuiz();
    // The screen's result button.
    void VaiRisultatoQuizEx();
    // Computes and shows the result, or asks to hand in, or says the time ran out.
    void VaiRisultatoQuiz();
    // Closes the result window: "Chiudi", hidden 0.5 s later.
    void chiudiEsito();

private:
    // The figures of step 4. False when the exam's row could not be stored: then nothing was
    // counted and the next opening tries again.
    bool calcola(const RunCounts &counts);
    void contaSimulazione(const QString &batteryId);
    engine::Step passoChiusuraEsito(int generazione);

    EndContext &context;
    BestResult best;
    int resultGeneration = 0;
};

} // namespace quiz::end
