#include "quizmenu/HandOver.h"

#include "core/GlobalGen.h"
#include "core/Preferences.h"

namespace quizmenu {

bool handOverPractice(core::GlobalGen &state, const PracticeMode &mode, const Counts &shown)
{
    state.InSimulaEsame = false;
    state.StrFiltroModalita = QString::fromLatin1(mode.filter);
    state.NrDomandeQuiz = shown.*mode.count;
    return state.NrDomandeQuiz > 0;
}

void handOverExam(core::GlobalGen &state)
{
    state.NrDomandeQuiz = core::Preferenze::getInt(core::Pref::DomandeQuiz);
    state.StrFiltroModalita.clear();
    state.StrIdArgomento.clear();
    state.InSimulaEsame = true;
    state.ModalitaLettura = false;
}

} // namespace quizmenu
