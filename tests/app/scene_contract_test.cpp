// The contract between every scene of the application and its controllers, which meet by names:
// each action a widget names is registered by a controller of the scene, and each widget the
// controllers look up while the scene is created and started exists (the scene tester fails
// the test on a lookup that finds nothing and on any QML warning).
#include "AppScene.h"
#include "app/Scenes.h"
#include "engine/scene/SceneRegistry.h"

namespace {

std::vector<std::string> applicationScenes()
{
    engine::SceneRegistry registry;
    registerScenes(registry);
    std::vector<std::string> names;
    for (const QString &name : registry.names())
        names.push_back(name.toStdString());
    return names;
}

class SceneContract : public AppScene, public ::testing::WithParamInterface<std::string> { };

TEST_P(SceneContract, EveryNamedActionIsRegisteredAndEveryLookupFindsItsWidget)
{
    // given: the scene as it starts, with its creation and start steps run
    const QString name = QString::fromStdString(GetParam());
    SceneTester &scene = start(name);
    scene.advance(1.0);
    ASSERT_EQ(scene.engine().scenes().current(), name);

    // then
    EXPECT_FALSE(scene.namedActions().isEmpty()) << "a scene without controls?";
    const QStringList unresolved = scene.unresolvedActions();
    EXPECT_TRUE(unresolved.isEmpty()) << "actions no controller registers: "
                                      << unresolved.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneContract, ::testing::ValuesIn(applicationScenes()),
                         [](const auto &info) { return info.param; });

} // namespace
