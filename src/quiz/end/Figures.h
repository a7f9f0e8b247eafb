#pragma once

#include <QList>
#include <QString>

// The figures of the result window, computed from the run's counters.
namespace quiz::end {

// What the result reads of a run: its counters and the settings it ran with.
struct RunCounts {
    int contaRisposte = 0; // answers given
    int contaRisposteEsatte = 0; // right answers
    int contaRisposteCon = 0; // answers that moved a question to "confermati"
    int contaRisposteCon2 = 0; // ... to "riconfermati"
    int NrDomandeQuiz = 0; // N, the questions of the run
    float PuntiQuiz = 0.1f; // points per right answer
    bool InSimulaEsame = false;
    // Right answers and answers given per subject, in the order of the run's subject list.
    QList<int> esattiPerMat;
    QList<int> fattiPerMat;
};

// The texts of the result window's labels, by the labels' names.
struct ResultLabels {
    QString StatistichePunteggio; // exam only; "" in practice, where the label is hidden
    QString StatisticheDomande;
    QString StatisticheDomande_P;
    QString StatisticheEsatti;
    QString StatisticheEsatti_P;
    QString StatisticheErrori;
    QString StatistichePerce;
    QString StatisticheConf;
    QString StatisticheConf2;

    bool operator==(const ResultLabels &) const = default;
};

// part × 100 ÷ whole in integer division; 0 when there is no whole to divide by.
int percentuale(int part, int whole);

// The score in single precision, as the exam record stores it.
float punti(float PuntiQuiz, int esatte);

// The score as the window shows it: rounded to two decimals, halves to even, with the
// decimal comma and no trailing zeros (0.25 × 7 gives "1,75").
QString testoPunteggio(float PuntiQuiz, int esatte);

ResultLabels figure(const RunCounts &run);

} // namespace quiz::end
