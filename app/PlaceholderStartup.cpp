/*
 * The action "Inizia" activates "Benvenuto" and then plays a sound if a player exists; started()
 * places "Benvenuto" at the origin.
 */
#include "PlaceholderStartup.h"

#include "presentation/MySoundPlayer.h"
#include "presentation/SoundClips.h"

PlaceholderStartup::PlaceholderStartup(engine::Engine &engine)
    : Controller(engine)
{
    action("Inizia", [this] {
        find("Benvenuto").setActive(true);
        if (auto *player = presentation::MySoundPlayer::Instance())
            player->Play(presentation::clips::SuonoApreFinestra);
    });
}

void PlaceholderStartup::started()
{
    find("Benvenuto").setPosition({ 0, 0 });
}
