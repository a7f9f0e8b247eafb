/*
 * Turns a run into a count of missed questions and updates the stored best and its tally, with
 * counted guarding against counting the same run twice.
 */
#include "quiz/end/BestResult.h"

#include "core/Preferences.h"
#include "quiz/end/EndLog.h"

namespace quiz::end {

void BestResult::conta(int nrDomande, int esatte)
{
    const int mancate = nrDomande - esatte;
    // After 40 questions with 35 right, counted is 5: reopening at 35 stops here, while 36 right
    // gives 4 and goes on.
    if (counted && mancate >= *counted)
        return;
    counted = mancate;

    engine::ProtectedStore store = core::Preferenze::protetto();
    const QString bestKey = core::Pref::MigliorPunteggio.name();
    const QString timesKey = core::Pref::MigliorPunteggioVolte.name();
    // Never reached: the size of this quiz.
    const int best = store.getInt(bestKey, nrDomande);
    bool written = true;
    if (mancate < best) {
        written = store.setInt(bestKey, mancate) && store.setInt(timesKey, 1);
    } else if (mancate == best) {
        written = store.setInt(timesKey, store.getInt(timesKey, 0) + 1);
    }
    if (!written)
        qCWarning(lcQuizEnd) << "the best result could not be stored";
}

} // namespace quiz::end
