#pragma once

#include "presentation/SoundSettings.h"

namespace presentation {

// The sound switch and volume of the live GlobalGen, read at every play; silent while there is
// no GlobalGen.
class GlobalGenSoundSettings : public SoundSettings {
public:
    bool SuonoON() const override;
    double Volume() const override;
};

} // namespace presentation
