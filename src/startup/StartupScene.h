#pragma once

#include <QString>

namespace engine {
class SceneRegistry;
}

namespace startup {

// The first scene of the application.
inline const QString scenaAvvio = QStringLiteral("Startup");

// Adds the start-up scene (its QML and the controllers SplashScreen and Upgrade).
void registerScene(engine::SceneRegistry &registry);

} // namespace startup
