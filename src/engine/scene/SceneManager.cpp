#include "engine/scene/SceneManager.h"

#include "engine/log/Categories.h"
#include "engine/scene/Controller.h"
#include "engine/scene/Engine.h"

#include <QQmlComponent>
#include <QQmlContext>

namespace engine {

SceneManager::SceneManager(Engine &engine)
    : engine(engine)
{
}

SceneManager::~SceneManager()
{
    unload();
}

void SceneManager::load(const QString &name)
{
    pending = name;
}

void SceneManager::processPending()
{
    if (pending.isEmpty())
        return;
    const QString name = std::exchange(pending, {});
    const SceneDefinition *scene = engine.registry().find(name);
    if (!scene) {
        error = QStringLiteral("Unknown scene ") + name;
        qCWarning(lcScene).noquote() << error;
        return;
    }
    unload();
    currentName = name;
    if (!make(*scene))
        return;
    for (const ControllerFactory &factory : scene->controllers)
        live.push_back(factory(engine));
    // Every controller is created before any starts, as the screens' rules expect.
    for (std::size_t i = 0; i < live.size(); ++i)
        live[i]->created();
    for (std::size_t i = 0; i < live.size(); ++i)
        live[i]->started();
    qCInfo(lcScene).noquote() << "Scene" << name << "loaded";
}

void SceneManager::unload()
{
    // Controllers first: their steps end before the widgets they hold go. Every step ends
    // before any controller goes, so what a step undoes as it ends (its scope guards) still
    // finds its controller and the others whole.
    for (const auto &controller : live)
        controller->stopAllSteps();
    while (!live.empty())
        live.pop_back();
    delete rootItem.data();
    rootItem = nullptr;
    currentName.clear();
}

bool SceneManager::make(const SceneDefinition &scene)
{
    QQmlComponent component(&engine.qml(), scene.qml);
    QObject *object = component.create(engine.qml().rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        error = component.errorString();
        qCWarning(lcScene).noquote() << "Scene" << scene.name << "failed:" << error;
        return false;
    }
    error.clear();
    rootItem = item;
    engine.placeScene(item);
    return true;
}

bool SceneManager::invoke(const QString &name, const Widget &sender)
{
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (live[i]->hasAction(name))
            return live[i]->invoke(name, sender);
    }
    return false;
}

void SceneManager::invokeAction(const QString &name, QQuickItem *sender)
{
    if (!invoke(name, Widget(sender)))
        qCWarning(lcScene).noquote() << "No action" << name << "in scene" << currentName;
}

} // namespace engine
