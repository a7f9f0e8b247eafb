#include "presentation/GlobalGenSoundSettings.h"

#include "core/GlobalGen.h"
#include "presentation/SoundClips.h"

namespace presentation {

bool GlobalGenSoundSettings::SuonoON() const
{
    const core::GlobalGen *state = core::GlobalGen::instance();
    return state && state->SuonoON;
}

double GlobalGenSoundSettings::Volume() const
{
    const core::GlobalGen *state = core::GlobalGen::instance();
    return state ? state->Volume : 0.0;
}

void setSoundClips(core::GlobalGen &state)
{
    state.SuonoApreFinestra = clips::SuonoApreFinestra;
    state.SuonoChiudeFinestra = clips::SuonoChiudeFinestra;
    state.SuonoApreQuiz = clips::SuonoApreQuiz;
    state.SuonoQuizSuperato = clips::SuonoQuizSuperato;
    state.SuonoApreScena = clips::SuonoApreScena;
    state.SuonoChiudeScena = clips::SuonoChiudeScena;
    state.SuonoErrore = clips::SuonoErrore;
    state.SuonoOK = clips::SuonoOK;
    state.SuonoFatto = clips::SuonoFatto;
    state.SuonoPreferito = clips::SuonoPreferito;
    state.SuonoScorreSu = clips::SuonoScorreSu;
    state.SuonoTachimetro = clips::SuonoTachimetro;
    state.SuonoTachimetro2 = clips::SuonoTachimetro2;
    state.SuonoCoinTap = clips::SuonoCoinTap;
}

} // namespace presentation
