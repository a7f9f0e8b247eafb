/*
 * Ties the start-up scene's name to its QML resource and to the two controllers created with it.
 */
#include "startup/StartupScene.h"

#include "engine/scene/SceneRegistry.h"
#include "startup/SplashScreen.h"
#include "startup/Upgrade.h"

namespace startup {

void registerScene(engine::SceneRegistry &registry)
{
    registry.add(scenaAvvio, QUrl(QStringLiteral("qrc:/startup/Startup.qml")),
                 { engine::controller<SplashScreen>(), engine::controller<Upgrade>() });
}

} // namespace startup
