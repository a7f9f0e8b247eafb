#pragma once

#include "engine/scene/Controller.h"

#include <QString>

namespace engine {
class SceneRegistry;
}

namespace quizmenu {

// The quiz menu as far as the main screen needs it: the current battery and the way back.
class MenuQuiz : public engine::Controller {
public:
    explicit MenuQuiz(engine::Engine &engine);
    void started() override;
    void TornaAlMenu();
};

inline const QString scenaMenuQuiz = QStringLiteral("MenuQuiz");

void registerScene(engine::SceneRegistry &registry);

} // namespace quizmenu
