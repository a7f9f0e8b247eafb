#pragma once

#include "quizmenu/Counters.h"

#include <QString>
#include <array>

namespace core {
class GlobalGen;
}

// What the quiz menu hands to the quiz screen: the fields StrFiltroModalita, StrIdArgomento,
// InSimulaEsame, ModalitaLettura and NrDomandeQuiz of GlobalGen, written just before the scene
// "Quiz" loads.
namespace quizmenu {

// A practice mode: the action that starts it, its mode filter (a fixed predicate on RISPOSTE,
// spaces included) and the counter whose number of questions it loads.
struct PracticeMode {
    const char *action;
    const char *filter;
    int Counts::*count;
};

inline constexpr std::array<PracticeMode, 7> practiceModes { {
    { "ApreQuiz_da_Svolgere", " ifnull(INDICE, '') = ''", &Counts::quizNonEff },
    { "ApreQuiz_Errati", " INDICE = -2 ", &Counts::quizErrati },
    { "ApreQuiz_Esatti_Ripasso", " INDICE = -1 ", &Counts::quizRipasso },
    { "ApreQuiz_Esatti_2Ripasso", " INDICE = -11 ", &Counts::quiz2Ripasso },
    { "ApreQuiz_Esatti_Confermati", " INDICE = -111 ", &Counts::quizEsatti },
    { "ApreQuiz_Tutti", "", &Counts::quizTutti },
    { "ApreQuiz_Preferiti", " PREFERITO=1 ", &Counts::quizPreferito },
} };

// A practice run of a mode with the numbers shown: InSimulaEsame false, the mode's filter, the
// size of its counter. The subject filter and ModalitaLettura stay as they are. Returns whether
// there is anything to practise (a mode of 0 questions does not open).
bool handOverPractice(core::GlobalGen &state, const PracticeMode &mode, const Counts &shown);

// An exam simulation: the size from "DomandeQuiz" (NrDomandeQuiz_Def when never stored), no
// mode filter, every subject, InSimulaEsame. Reading mode is turned off: an exam in reading
// mode could not be answered.
void handOverExam(core::GlobalGen &state);

} // namespace quizmenu
