/*
 * Reads the sound switch and volume from the current GlobalGen at each call, keeping no copy that
 * could go stale.
 */
#include "presentation/GlobalGenSoundSettings.h"

#include "core/GlobalGen.h"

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

} // namespace presentation
