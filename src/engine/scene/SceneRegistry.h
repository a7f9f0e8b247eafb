#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Controller;
class Engine;

using ControllerFactory = std::function<std::unique_ptr<Controller>(Engine &)>;

template<class C> ControllerFactory controller()
{
    return [](Engine &engine) { return std::make_unique<C>(engine); };
}

// A scene: its QML file (a Qt resource, "qrc:/…") and the controllers made when it loads, in
// order.
struct SceneDefinition {
    QString name;
    QUrl qml;
    std::vector<ControllerFactory> controllers;
};

// The scenes the application knows. Each screen folder offers a registration function that adds
// its scene; the application calls them all once at start.
class SceneRegistry {
public:
    void add(SceneDefinition scene);
    void add(const QString &name, const QUrl &qml, std::vector<ControllerFactory> controllers = {})
    {
        add(SceneDefinition { name, qml, std::move(controllers) });
    }
    const SceneDefinition *find(const QString &name) const;
    bool contains(const QString &name) const { return find(name) != nullptr; }
    QStringList names() const;

private:
    std::vector<SceneDefinition> scenes;
};

} // namespace engine
