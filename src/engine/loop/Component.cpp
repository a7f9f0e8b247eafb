/*
 * Ties a component's life to the scheduler, which holds it by raw pointer.
 */
#include "engine/loop/Component.h"

#include "engine/loop/Scheduler.h"

namespace engine {

Component::Component(Scheduler &scheduler)
    : clock(scheduler)
{
    clock.attach(this);
}

Component::~Component()
{
    clock.cancelSteps(this);
    clock.detach(this);
}

void Component::start(Step step)
{
    // An empty step has no promise for startStep to write to.
    if (step.valid())
        clock.startStep(this, step.release());
}

void Component::stopAllSteps()
{
    clock.cancelSteps(this);
}

} // namespace engine
