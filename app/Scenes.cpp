#include "Scenes.h"

#include "PlaceholderStartup.h"
#include "engine/scene/SceneRegistry.h"
#include "mainmenu/MainScene.h"
#include "quiz/Global.h"
#include "quizmenu/MenuQuiz.h"
#include "startup/StartupScene.h"

void registerScenes(engine::SceneRegistry &registry)
{
    // The screens register here as they arrive:
    //   startup::registerScene(registry);   // "Startup"
    //   mainmenu::registerScene(registry);  // "Main"
    //   quizmenu::registerScene(registry);  // "MenuQuiz"
    //   quiz::registerScene(registry);      // "Quiz"
    startup::registerScene(registry);
    mainmenu::registerScene(registry);
    quizmenu::registerScene(registry);
    quiz::registerScene(registry);
    if (!registry.contains(QString::fromLatin1(startScene)))
        registry.add(QString::fromLatin1(startScene), QUrl(QStringLiteral("qrc:/app/Startup.qml")),
                     { engine::controller<PlaceholderStartup>() });
}
