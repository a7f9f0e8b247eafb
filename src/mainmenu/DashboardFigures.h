#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace mainmenu {

// What the dashboard counts in the current battery's file: its questions by mastery level and
// the average score of its recorded exam simulations.
struct Conteggi {
    int QuizTotali = 0;
    int esatti = 0; // right once (-1)
    int confermati = 0; // right twice in a row (-11)
    int Riconfermati = 0; // right three times in a row (-111)
    int errati = 0; // wrong (-2)
    float media = 0; // avg(punti) of STATISTICHE, 0 when none

    int fatti() const { return errati + esatti + confermati + Riconfermati; }
    int totaleEsatti() const { return esatti + confermati + Riconfermati; }
    // The share of the questions answered at least once, 0 to 1.
    float FattiSuTot() const;
    // The preparation level, 0 to 10: a question right once weighs a third, twice in a row a
    // half, three times in a row a whole.
    float Livello() const;
    // The share of right answers among the answered questions, as a whole percentage.
    int percentualeEsatte() const;
};

// The counts of the battery with this id ("" for the main database); none when its file cannot
// be read.
std::optional<Conteggi> leggiConteggi(const QString &idConcorso);
// The questions of the battery with this id; none without a current battery or when its file
// cannot be read.
std::optional<int> domandeBatteria(const QString &idConcorso);

namespace cruscotto {
inline constexpr int Amin = -90;
inline constexpr int Amax = 173;
} // namespace cruscotto

// The needle's turn for a value (0 to 1, not clamped), counter-clockwise in degrees:
// -90 at 0, -353 at 1.
double angoloLancetta(float v);
// The level label for a needle value: v · 10 rounded to a whole number, halves to even.
int livelloMostrato(float v);
// Red below 7, green from 7.
QColor coloreLivello(int livello);
// The average score with at most two decimals (halves to even) and the Italian comma.
QString testoMedia(float media);
// A count that runs down: the nearest whole number (halves to even), "0" at or below -1.
QString testoConteggio(double z);

} // namespace mainmenu
