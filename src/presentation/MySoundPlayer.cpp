/*
 * Plays effects through a single channel and registers the first player constructed as the shared
 * instance. The settings are held by reference, so they must outlive the player.
 */
#include "presentation/MySoundPlayer.h"

#include "engine/scene/Engine.h"

namespace presentation {

namespace {
MySoundPlayer *&instance()
{
    static MySoundPlayer *current = nullptr;
    return current;
}
} // namespace

MySoundPlayer::MySoundPlayer(engine::Audio &audio, const SoundSettings &settings)
    : rules(settings)
    , channel(audio.createChannel())
{
    if (!instance())
        instance() = this;
}

MySoundPlayer::~MySoundPlayer()
{
    // Only the registered player clears the pointer; a surplus one being destroyed leaves it
    // alone.
    if (instance() == this)
        instance() = nullptr;
}

MySoundPlayer *MySoundPlayer::create(engine::Engine &engine, const SoundSettings &settings)
{
    return engine.keep(std::make_unique<MySoundPlayer>(engine.audio(), settings));
}

MySoundPlayer *MySoundPlayer::Instance()
{
    return instance();
}

void MySoundPlayer::Play(const engine::SoundClip &clip)
{
    // Both checks come before the stop, so a refused play leaves the current effect sounding.
    if (!rules.SuonoON() || clip.isEmpty())
        return;
    channel->stop();
    channel->play(clip, rules.Volume(), 1.0);
}

bool MySoundPlayer::isPlaying() const
{
    return channel->isPlaying();
}

} // namespace presentation
