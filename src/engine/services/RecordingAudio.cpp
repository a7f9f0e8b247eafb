/*
 * Stands in for an audio output by appending requests to one log that its channels share through
 * their owner. A channel's clip counts as playing while its start generation equals the owner's,
 * so finishAll() ends them all by raising one number, without visiting the channels or logging
 * stops.
 */
#include "engine/services/RecordingAudio.h"

namespace engine {

class RecordingChannel : public AudioChannel {
public:
    RecordingChannel(RecordingAudio &owner, int id)
        : owner(owner)
        , id(id)
    {
    }
    void play(const SoundClip &clip, double volume, double pitch, bool loop) override
    {
        // A clip cut off by a new one logs its Stop before the new Play; one already ended by
        // finishAll() logs none.
        if (playing)
            stop();
        owner.log.append({ RecordingAudio::Event::Kind::Play, id, clip, volume, pitch, loop });
        playing = true;
        startedIn = owner.generation;
    }
    void stop() override
    {
        if (!isPlaying())
            return;
        owner.log.append({ RecordingAudio::Event::Kind::Stop, id, {}, 0, 0, false });
        playing = false;
    }
    bool isPlaying() const override { return playing && startedIn == owner.generation; }

private:
    RecordingAudio &owner;
    int id;
    bool playing = false;
    int startedIn = 0;
};

std::unique_ptr<AudioChannel> RecordingAudio::createChannel()
{
    // Ids start at 1, as 0 marks one-shots in the log.
    return std::make_unique<RecordingChannel>(*this, ++channels);
}

void RecordingAudio::playOneShot(const SoundClip &clip, double volume, double pitch)
{
    log.append({ Event::Kind::OneShot, 0, clip, volume, pitch, false });
}

QList<SoundClip> RecordingAudio::clipsPlayed() const
{
    QList<SoundClip> clips;
    for (const Event &event : log) {
        if (event.kind != Event::Kind::Stop)
            clips.append(event.clip);
    }
    return clips;
}

void RecordingAudio::finishAll()
{
    ++generation;
}

} // namespace engine
