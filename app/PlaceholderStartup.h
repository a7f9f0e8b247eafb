#pragma once

#include "engine/scene/Controller.h"

// The controller of the placeholder start-up scene.
class PlaceholderStartup : public engine::Controller {
public:
    explicit PlaceholderStartup(engine::Engine &engine);
    void started() override;
};
