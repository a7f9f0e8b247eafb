/*
 * Keeps the scenes in a vector in the order they were first added and finds them by exact name,
 * one after another.
 */
#include "engine/scene/SceneRegistry.h"

namespace engine {

void SceneRegistry::add(SceneDefinition scene)
{
    for (SceneDefinition &known : scenes) {
        if (known.name == scene.name) {
            known = std::move(scene); // a later registration replaces an earlier one
            return;
        }
    }
    scenes.push_back(std::move(scene));
}

// The result points into the vector: a later add() may move or replace what it points to.
const SceneDefinition *SceneRegistry::find(const QString &name) const
{
    for (const SceneDefinition &scene : scenes) {
        if (scene.name == name)
            return &scene;
    }
    return nullptr;
}

QStringList SceneRegistry::names() const
{
    QStringList list;
    for (const SceneDefinition &scene : scenes)
        list.append(scene.name);
    return list;
}

} // namespace engine
