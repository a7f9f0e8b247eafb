/*
 * Hands out the run's one application state, making it on first use.
 */
#include "startup/StatoGlobale.h"

#include "core/GlobalGen.h"
#include "engine/scene/Engine.h"
#include "presentation/GlobalGenSoundSettings.h"

namespace startup {

core::GlobalGen &statoGlobale(engine::Engine &engine)
{
    if (core::GlobalGen *live = core::GlobalGen::instance())
        return *live;
    core::GlobalGen *made = core::GlobalGen::create(&engine);
    // Only a newly made state gets the clips; a live one is returned unchanged.
    presentation::setSoundClips(*made);
    return *made;
}

} // namespace startup
