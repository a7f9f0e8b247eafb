#pragma once

#include <QString>

namespace engine {
class SceneRegistry;
}

namespace mainmenu {

inline const QString scenaMain = QStringLiteral("Main");

// Adds the scene "Main" with its controller MenuMain.
void registerScene(engine::SceneRegistry &registry);

} // namespace mainmenu
