/*
 * Connects a scene's widgets and named actions to C++, reaching the scene through the engine's
 * scene manager.
 */
#include "engine/scene/Controller.h"

#include "engine/scene/Engine.h"

namespace engine {

Controller::Controller(Engine &engine)
    : Component(engine.scheduler())
    , owner(engine)
{
}

Controller::~Controller() = default;

Widget Controller::root() const
{
    return owner.scenes().root();
}

Widget Controller::find(const QString &nameOrPath) const
{
    const Widget found = root().find(nameOrPath);
    // With no root there is no scene to blame, so the failed lookup is not noted.
    if (!found && !root().isNull())
        owner.noteMissingWidget(owner.scenes().current(), nameOrPath);
    return found;
}

void Controller::action(const QString &name, std::function<void()> run)
{
    // Wrapped to ignore the sender, so both overloads share one table; a repeated name replaces
    // the earlier action.
    actions.insert(name, [run = std::move(run)](const Widget &) { run(); });
}

void Controller::action(const QString &name, Action run)
{
    actions.insert(name, std::move(run));
}

bool Controller::invoke(const QString &name, const Widget &sender)
{
    auto it = actions.constFind(name);
    if (it == actions.cend())
        return false;
    const Action run = *it; // the action may replace the scene and this controller with it
    run(sender);
    return true;
}

} // namespace engine
