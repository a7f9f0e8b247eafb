/*
 * Finds the live state object or makes one on first need. A new object becomes a child of the
 * engine, so it is destroyed with it, and its sound clips are set before any caller sees it. An
 * object that is already live is returned as it stands, so whoever created it sets its clips.
 */
#include "core/GlobalState.h"

#include "core/GlobalGen.h"
#include "core/SoundClips.h"
#include "engine/scene/Engine.h"

namespace core {

GlobalGen &globalState(engine::Engine &engine)
{
    if (GlobalGen *live = GlobalGen::instance())
        return *live;
    GlobalGen *made = GlobalGen::create(&engine);
    setSoundClips(*made);
    return *made;
}

void setSoundClips(GlobalGen &state)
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

} // namespace core
