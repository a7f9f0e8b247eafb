#pragma once

#include <QString>
#include <memory>

namespace engine {

// A clip is the package path of a sound file ("Sounds/apre_finestra.wav").
using SoundClip = QString;

// One audio channel: plays one clip at a time.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;
    // Stops what the channel plays and plays `clip` once (or looping) at volume 0…1 and pitch
    // (1 = as recorded; 2 = an octave up and twice as fast).
    virtual void play(const SoundClip &clip, double volume, double pitch, bool loop = false) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// The sound output of the application.
class Audio {
public:
    virtual ~Audio() = default;
    virtual std::unique_ptr<AudioChannel> createChannel() = 0;
    // Plays a clip on a channel of its own, as widgets do for their little sounds.
    virtual void playOneShot(const SoundClip &clip, double volume, double pitch) = 0;
};

} // namespace engine
