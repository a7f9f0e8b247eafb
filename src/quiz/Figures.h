#pragma once

#include <QString>

namespace quiz {

// The counts of the result window, as its labels show them.
struct Figures {
    QString StatisticheDomande;
    QString StatisticheDomande_P;
    QString StatisticheEsatti;
    QString StatisticheEsatti_P;
    QString StatisticheErrori;
    QString StatistichePerce;
    QString StatisticheConf;
    QString StatisticheConf2;
};

// Percentages by integer division; a total of 0 never divides and shows 0.
Figures figuresOf(int contaRisposte, int contaRisposteEsatte, int contaRisposteCon,
                  int contaRisposteCon2, int NrDomandeQuiz);

} // namespace quiz
