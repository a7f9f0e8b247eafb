#pragma once

namespace presentation {

// What the sound effects read from the application state at every play: the sound switch
// `SuonoON` and the effects' volume `Volume`. GlobalGen provides them; tests and the shell can
// use FixedSoundSettings.
class SoundSettings {
public:
    virtual ~SoundSettings() = default;
    virtual bool SuonoON() const = 0;
    virtual double Volume() const = 0;
};

class FixedSoundSettings : public SoundSettings {
public:
    explicit FixedSoundSettings(bool on = true, double volume = 1.0)
        : on(on)
        , volume(volume)
    {
    }
    bool SuonoON() const override { return on; }
    double Volume() const override { return volume; }
    bool on;
    double volume;
};

} // namespace presentation
