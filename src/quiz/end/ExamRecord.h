#pragma once

#include "core/Database.h"
#include "core/Records.h"
#include "quiz/end/Figures.h"

#include <QDateTime>
#include <QString>

// The record of a completed exam simulation: one STATISTICHE row of the battery file, the
// table kept to about the last ten simulations.
namespace quiz::end {

// `data`: a space, then the moment as "yyyy/MM/dd HH:mm:ss", so that text order is time order.
QString colonnaData(const QDateTime &moment);

// `tempo`: the time taken padded on the left with "0" to five characters ("2:30" gives
// "02:30", "-:--" gives "0-:--").
QString colonnaTempo(const QString &tempoImpiegato);

// `puntiXGruppi`: per subject, right answers "-" answers given, joined by ","; "" for no
// subject. A subject the second list lacks counts 0 answers.
QString puntiXGruppi(const QList<int> &esattiPerMat, const QList<int> &fattiPerMat);

// `punti`: the single-precision score as the number it reads as ("0.1 × 3" stores 0.3).
double colonnaPunti(float punti);

// The row of an exam that ended at `moment` with this time taken.
core::STATISTICHE rigaEsame(const RunCounts &run, const QString &tempoImpiegato,
                            const QDateTime &moment);

// Before a new row: when ten or more rows are stored, the rows of the oldest moment go.
void EliminaRisultatoVecchio(core::Connection &battery);

// Inserts the row, every value bound.
void ScriveInDatabaseRisutatoQuiz(core::Connection &battery, const core::STATISTICHE &row);

// Pruning and insert in one transaction on the battery's file: both happen or neither.
// Throws core::DbError (nothing changed) when the file cannot be opened or a statement fails.
void registraEsame(const QString &batteryId, const core::STATISTICHE &row);

} // namespace quiz::end
