#pragma once

#include "engine/services/Audio.h"

#include <QByteArray>
#include <QHash>
#include <vector>

namespace engine {

// Sound through Qt Multimedia. Clips are 16-bit PCM WAV files of the package, decoded once;
// volume and pitch are applied to the samples. Without an audio device everything is silent
// and harmless.
class QtAudio : public Audio {
public:
    QtAudio();
    ~QtAudio() override;

    std::unique_ptr<AudioChannel> createChannel() override;
    void playOneShot(const SoundClip &clip, double volume, double pitch) override;
    bool hasDevice() const { return deviceFound; }

    struct Pcm {
        int sampleRate = 0;
        int channels = 0;
        QByteArray samples; // interleaved signed 16-bit little-endian
    };
    // Reads a 16-bit PCM WAV file; an empty Pcm when it is not one.
    static Pcm decodeWav(const QByteArray &file);
    // The samples played at `pitch` (resampled) and `volume`.
    static QByteArray render(const Pcm &pcm, double volume, double pitch);
    const Pcm &clip(const SoundClip &path);

private:
    bool deviceFound = false;
    QHash<SoundClip, Pcm> clips;
    std::vector<std::unique_ptr<AudioChannel>> oneShots;
};

} // namespace engine
