#include "engine/scene/SceneManager.h"

#include "engine/log/Categories.h"
#include "engine/scene/Controller.h"
#include "engine/scene/Engine.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>

namespace engine {

struct SceneManager::Prepared : QQmlIncubator {
    // The scene's file is compiled on the QML engine's loader thread (a first start compiles
    // what no cache holds yet), then made a little every frame.
    Prepared(QQmlEngine &qml, const SceneDefinition &scene)
        : QQmlIncubator(Asynchronous)
        , name(scene.name)
        , component(&qml)
    {
        component.loadUrl(scene.qml, QQmlComponent::Asynchronous);
    }
    ~Prepared() override
    {
        if (isReady())
            delete object(); // made whole and never shown
        else if (isLoading())
            clear(); // what was made so far goes
    }
    QQuickItem *root() const { return qobject_cast<QQuickItem *>(object()); }

    QString name;
    QQmlComponent component;
    bool placed = false;
};

SceneManager::SceneManager(Engine &engine)
    : engine(engine)
{
    engine.qml().setIncubationController(&incubation);
}

SceneManager::~SceneManager()
{
    unload();
    dropPrepared();
    engine.qml().setIncubationController(nullptr);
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
    if (QQuickItem *made = takePrepared(name)) {
        rootItem = made;
        if (!made->parentItem())
            engine.placeScene(made);
        made->setVisible(true);
        error.clear();
    } else {
        dropPrepared();
        if (!make(*scene))
            return;
    }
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

void SceneManager::prepare(const QString &name)
{
    if (prepared && prepared->name == name)
        return;
    dropPrepared();
    const SceneDefinition *scene = engine.registry().find(name);
    if (!scene)
        return;
    prepared = std::make_unique<Prepared>(engine.qml(), *scene);
}

void SceneManager::prepareSome(int budgetMs)
{
    if (prepared && prepared->isNull()) { // not being made yet: its file may be compiled now
        QQmlComponent &component = prepared->component;
        if (component.isLoading())
            return;
        if (component.isError()) {
            qCWarning(lcScene).noquote()
                << "Scene" << prepared->name << "failed:" << component.errorString();
            dropPrepared();
            return;
        }
        component.create(*prepared, engine.qml().rootContext());
    }
    if (incubation.incubatingObjectCount() > 0)
        incubation.incubateFor(budgetMs);
    if (!prepared || prepared->placed || prepared->isLoading())
        return;
    QQuickItem *made = prepared->isReady() ? prepared->root() : nullptr;
    if (!made) {
        qCWarning(lcScene).noquote()
            << "Scene" << prepared->name << "failed:" << prepared->errors();
        dropPrepared();
        return;
    }
    made->setVisible(false);
    engine.placeScene(made);
    prepared->placed = true;
}

QString SceneManager::preparedScene() const
{
    return prepared ? prepared->name : QString();
}

QQuickItem *SceneManager::takePrepared(const QString &name)
{
    if (!prepared || prepared->name != name || prepared->isNull())
        return nullptr; // not compiled yet: made at once as any other scene
    if (prepared->isLoading())
        prepared->forceCompletion();
    QQuickItem *made = prepared->isReady() ? prepared->root() : nullptr;
    if (made)
        prepared->clear(); // the scene is the manager's now, no longer the preparation's
    dropPrepared();
    return made;
}

void SceneManager::dropPrepared()
{
    prepared.reset();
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
