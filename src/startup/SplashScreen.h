#pragma once

#include "engine/scene/Controller.h"
#include "engine/services/Audio.h"

#include <memory>

namespace core {
class GlobalGen;
}

namespace startup {

// The presentation of the start-up screen: brand, presentation text, logo and badge with the
// start sound; then, once the configuration step is over, the main screen or the block message.
class SplashScreen : public engine::Controller {
public:
    // The presentation lasts this long before the main screen may load.
    static constexpr double durataPresentazione = 0.6 + 0.7 + 3.0;

    explicit SplashScreen(engine::Engine &engine);
    ~SplashScreen() override;

    void started() override;

    void CaricaMain();
    // Leaves early once the configuration step is over and no block is in force.
    void Esci();

    engine::SoundClip AClip;

private:
    engine::Step ShowPresenta();
    engine::Step Suona();

    core::GlobalGen *g = nullptr;
    std::unique_ptr<engine::AudioChannel> Asource;
    engine::Widget Orvana, Presenta, Logo, Zelto;
};

} // namespace startup
