/*
 * Turns the run's counters into label texts; shares are of the whole quiz, except the error rate,
 * which is of the answers given.
 */
#include "quiz/Figures.h"

namespace quiz {

namespace {
int percent(int part, int total)
{
    return total > 0 ? part * 100 / total : 0;
}
} // namespace

Figures figuresOf(int contaRisposte, int contaRisposteEsatte, int contaRisposteCon,
                  int contaRisposteCon2, int NrDomandeQuiz)
{
    Figures f;
    f.StatisticheDomande = QString::number(contaRisposte);
    f.StatisticheDomande_P = QString::number(percent(contaRisposte, NrDomandeQuiz));
    f.StatisticheEsatti = QString::number(contaRisposteEsatte);
    f.StatisticheEsatti_P = QString::number(percent(contaRisposteEsatte, NrDomandeQuiz));
    f.StatisticheErrori = QString::number(contaRisposte - contaRisposteEsatte);
    // The complement of a truncated share, so errors round up: 2 right of 3 gives 100 - 66 = 34.
    // With no answers it shows 0, not 100.
    f.StatistichePerce = QString::number(
        contaRisposte > 0 ? 100 - percent(contaRisposteEsatte, contaRisposte) : 0);
    f.StatisticheConf = QString::number(contaRisposteCon);
    f.StatisticheConf2 = QString::number(contaRisposteCon2);
    return f;
}

} // namespace quiz
