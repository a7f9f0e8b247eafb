#pragma once

#include "engine/services/Audio.h"

#include <QList>

namespace engine {

// An audio output that plays nothing and writes down what it was asked, for tests. A clip
// "plays" until it is stopped or finish() is called.
class RecordingAudio : public Audio {
public:
    struct Event {
        enum class Kind { Play, Stop, OneShot };
        Kind kind;
        int channel; // 0 for one-shots
        SoundClip clip;
        double volume = 0;
        double pitch = 0;
        bool loop = false;
    };

    std::unique_ptr<AudioChannel> createChannel() override;
    void playOneShot(const SoundClip &clip, double volume, double pitch) override;

    const QList<Event> &events() const { return log; }
    // The clips that started, in order (channel plays and one-shots).
    QList<SoundClip> clipsPlayed() const;
    void clear() { log.clear(); }
    // Every channel's clip ends as if it had played to its end.
    void finishAll();

private:
    friend class RecordingChannel;
    QList<Event> log;
    int channels = 0;
    int generation = 0;
};

} // namespace engine
