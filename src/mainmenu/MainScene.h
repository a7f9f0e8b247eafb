#pragma once

#include "mainmenu/Part.h"

#include <QString>
#include <vector>

namespace engine {
class SceneRegistry;
}

namespace mainmenu {

inline const QString mainSceneName = QStringLiteral("Main");

// Adds the scene "Main" with its controller MenuMain made of these parts.
void registerScene(engine::SceneRegistry &registry, std::vector<PartFactory> parts);

} // namespace mainmenu
