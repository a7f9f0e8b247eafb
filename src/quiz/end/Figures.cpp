/*
 * Turns the counters of a run into the label texts of the result window: figure() reads a
 * RunCounts and leaves the division and the score to its helpers, keeping no state.
 */
#include "quiz/end/Figures.h"

#include "presentation/NumberText.h"

namespace quiz::end {

int percentuale(int part, int whole)
{
    return whole > 0 ? part * 100 / whole : 0;
}

float punti(float PuntiQuiz, int esatte)
{
    return PuntiQuiz * float(esatte);
}

QString testoPunteggio(float PuntiQuiz, int esatte)
{
    return presentation::decimalText(punti(PuntiQuiz, esatte));
}

ResultLabels figure(const RunCounts &run)
{
    const int answered = run.contaRisposte;
    const int right = run.contaRisposteEsatte;
    const int n = run.NrDomandeQuiz;
    ResultLabels labels;
    if (run.InSimulaEsame)
        labels.StatistichePunteggio = testoPunteggio(run.PuntiQuiz, right);
    labels.StatisticheDomande = QString::number(answered);
    labels.StatisticheDomande_P = QString::number(percentuale(answered, n));
    labels.StatisticheEsatti = QString::number(right);
    labels.StatisticheEsatti_P = QString::number(percentuale(right, n));
    labels.StatisticheErrori = QString::number(answered - right);
    // Errors as a share of the answers given, taken as what the truncated right share leaves of
    // 100: 7 right of 9 answered gives 77, hence "23".
    labels.StatistichePerce
        = answered > 0 ? QString::number(100 - percentuale(right, answered)) : QStringLiteral("0");
    labels.StatisticheConf = QString::number(run.contaRisposteCon);
    labels.StatisticheConf2 = QString::number(run.contaRisposteCon2);
    return labels;
}

} // namespace quiz::end
