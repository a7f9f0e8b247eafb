#pragma once

#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Node.h"
#include "engine/ui/Widget.h"

#include <QPointer>
#include <QQmlIncubationController>
#include <QString>
#include <memory>
#include <vector>

namespace engine {

class Controller;
class Engine;

// Loads scenes by name. load() takes effect at the start of the next frame, so the code that
// asked (often a controller of the scene being replaced) finishes first; then the old
// controllers, their delayed steps and the widgets end, the new QML scene is made and its
// controllers are created and started.
class SceneManager : public ui::ActionSink {
public:
    explicit SceneManager(Engine &engine);
    ~SceneManager() override;

    void load(const QString &name);
    // Carries out a pending load now (the engine does it at the start of every frame).
    void processPending();
    // Makes the scene `name` ahead, a little every frame, while the current one runs, and lays
    // it hidden on the stage once made, so that the drawing makes its nodes as well. A load of
    // it later shows it at once, instead of making and drawing it all in the frame it comes on
    // screen; its controllers are made at the load, as ever. A load of another scene, or
    // another preparation, drops it.
    void prepare(const QString &name);
    // The engine calls this once a frame: at most this long is spent on the making.
    void prepareSome(int budgetMs);
    // The scene made ahead, hidden ("" when none).
    QString preparedScene() const;
    bool hasPending() const { return !pending.isEmpty(); }

    QString current() const { return currentName; }
    Widget root() const { return Widget(rootItem.data()); }
    const std::vector<std::unique_ptr<Controller>> &controllers() const { return live; }
    template<class C> C *controller() const
    {
        for (const auto &c : live) {
            if (auto *match = dynamic_cast<C *>(c.get()))
                return match;
        }
        return nullptr;
    }
    // Runs an action of the current scene's controllers; false when none has it.
    bool invoke(const QString &name, const Widget &sender = {});
    void invokeAction(const QString &name, QQuickItem *sender) override;

    // The QML errors of the last load ("" when it went well).
    QString lastError() const { return error; }

private:
    struct Prepared;

    void unload();
    bool make(const SceneDefinition &scene);
    // The prepared root of `name`, made whole now if it is not yet; nullptr when there is none.
    QQuickItem *takePrepared(const QString &name);
    void dropPrepared();

    Engine &engine;
    QString pending;
    QString currentName;
    QString error;
    QPointer<QQuickItem> rootItem;
    std::vector<std::unique_ptr<Controller>> live;
    QQmlIncubationController incubation;
    std::unique_ptr<Prepared> prepared;
};

} // namespace engine
