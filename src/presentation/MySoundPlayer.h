#pragma once

#include "engine/services/Audio.h"
#include "presentation/SoundSettings.h"

#include <memory>

namespace engine {
class Engine;
}

namespace presentation {

// The application-wide player of named effects: one channel, so a new effect cuts the one
// still sounding. Everything obeys SuonoON, read at each play.
class MySoundPlayer {
public:
    MySoundPlayer(engine::Audio &audio, const SoundSettings &settings);
    ~MySoundPlayer();
    MySoundPlayer(const MySoundPlayer &) = delete;
    MySoundPlayer &operator=(const MySoundPlayer &) = delete;

    // Makes the player the engine keeps across scenes; when one exists already the new one
    // destroys itself and the existing one is returned.
    static MySoundPlayer *create(engine::Engine &engine, const SoundSettings &settings);
    // The single player, or nullptr before one exists.
    static MySoundPlayer *Instance();

    // With SuonoON: stops what the channel plays and plays `clip` once at Volume.
    void Play(const engine::SoundClip &clip);
    bool isPlaying() const;
    const SoundSettings &settings() const { return rules; }

private:
    const SoundSettings &rules;
    std::unique_ptr<engine::AudioChannel> channel;
};

} // namespace presentation
