/*
 * Hands one registry to each scene area in turn; the QML types are registered first, and the main
 * scene also receives its parts.
 */
#include "Scenes.h"

#include "MainParts.h"
#include "engine/scene/SceneRegistry.h"
#include "mainmenu/MainScene.h"
#include "presentation/QmlTypes.h"
#include "quiz/Global.h"
#include "quizmenu/MenuQuiz.h"
#include "startup/StartupScene.h"

void registerScenes(engine::SceneRegistry &registry)
{
    presentation::registerQmlTypes();
    startup::registerScene(registry);
    mainmenu::registerScene(registry, mainScreenParts());
    quizmenu::registerScene(registry);
    quiz::registerScene(registry);
}
