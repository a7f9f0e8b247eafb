/*
 * Registers the main scene by pairing its QML file with a factory that builds the controller.
 */
#include "mainmenu/MainScene.h"

#include "engine/scene/SceneRegistry.h"
#include "mainmenu/MenuMain.h"

namespace mainmenu {

void registerScene(engine::SceneRegistry &registry, std::vector<PartFactory> parts)
{
    registry.add(mainSceneName, QUrl(QStringLiteral("qrc:/Boravia/MainMenu/Main.qml")),
                 { [parts = std::move(parts)](engine::Engine &engine) {
                     // The captured list is copied into each controller, so the factory can run
                     // again when the scene is loaded again.
                     return std::make_unique<MenuMain>(engine, parts);
                 } });
}

} // namespace mainmenu
