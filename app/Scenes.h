#pragma once

namespace engine {
class SceneRegistry;
}

// The scene the application starts with.
inline constexpr const char *startScene = "Startup";

// Registers every scene of the application. Each screen folder offers a function that adds its
// scene (e.g. mainmenu::registerScene); call them here.
void registerScenes(engine::SceneRegistry &registry);
