#include "mainmenu/MainScene.h"

#include "engine/scene/SceneRegistry.h"
#include "mainmenu/MenuMain.h"

namespace mainmenu {

void registerScene(engine::SceneRegistry &registry)
{
    registry.add(scenaMain, QUrl(QStringLiteral("qrc:/mainmenu/Main.qml")),
                 { engine::controller<MenuMain>() });
}

} // namespace mainmenu
