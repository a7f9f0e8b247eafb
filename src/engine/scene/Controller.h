#pragma once

#include "engine/loop/Component.h"
#include "engine/ui/Widget.h"

#include <QHash>
#include <QString>
#include <functional>

namespace engine {

class Engine;

// The C++ side of a scene: one per scene (the start-up scene may carry a few). It is created
// when its scene loads — created() runs first (the creation step), then started() (the start
// step) — and ends, with all its delayed steps, when another scene replaces it. Its actions are
// what the scene's buttons name.
class Controller : public Component {
public:
    explicit Controller(Engine &engine);
    ~Controller() override;

    virtual void created() { }
    virtual void started() { }

    Engine &engine() const { return owner; }
    // The scene's root widget, and the first widget of a name in it.
    Widget root() const;
    Widget find(const QString &nameOrPath) const;

    using Action = std::function<void(const Widget &sender)>;
    bool hasAction(const QString &name) const { return actions.contains(name); }
    // Runs a named action as the widget `sender` would; false when there is none.
    bool invoke(const QString &name, const Widget &sender = {});

protected:
    // Registers an action that buttons (action: "Name") and scripts can call.
    void action(const QString &name, std::function<void()> run);
    void action(const QString &name, Action run);

private:
    Engine &owner;
    QHash<QString, Action> actions;
};

} // namespace engine
