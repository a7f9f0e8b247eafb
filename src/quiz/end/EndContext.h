#pragma once

#include "core/Config.h"
#include "quiz/end/EndScreen.h"
#include "quiz/end/QuizMessageBox.h"
#include "quiz/end/RunAccess.h"

namespace engine {
class Browser;
class Component;
class Device;
class Localisation;
class Network;
class Random;
} // namespace engine

namespace quiz::end {

// The platform services the end of the quiz uses, handed in.
struct EndServices {
    engine::Network &network;
    engine::Browser &browser;
    const engine::Device &device;
    engine::Random &random;
    const engine::Localisation &localisation;
    core::Config config;
};

// What the pieces of the end of the quiz share: the step owner (the screen's controller), the
// run, the screen, the services and the one message box.
struct EndContext {
    EndContext(engine::Component &owner, RunAccess &run, EndScreen &screen, EndServices services)
        : owner(owner)
        , run(run)
        , screen(screen)
        , services(std::move(services))
        , box(owner, screen)
    {
    }

    engine::Component &owner;
    RunAccess &run;
    EndScreen &screen;
    EndServices services;
    QuizMessageBox box;
};

} // namespace quiz::end
