#pragma once

#include "engine/loop/Step.h"

namespace engine {

class Scheduler;

// Something that lives in the frame loop: its per-frame step runs every frame while it lives,
// and the delayed steps it starts end with it.
class Component {
public:
    explicit Component(Scheduler &scheduler);
    virtual ~Component();
    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;

    // The per-frame step.
    virtual void update() { }

    // Starts a delayed step owned by this component; it runs at once up to its first wait.
    void start(Step step);
    // Ends every delayed step of this component.
    void stopAllSteps();

    Scheduler &scheduler() const { return clock; }

private:
    Scheduler &clock;
};

} // namespace engine
