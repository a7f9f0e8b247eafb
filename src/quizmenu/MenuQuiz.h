#pragma once

#include "core/Database.h"
#include "core/Records.h"
#include "engine/scene/Controller.h"
#include "engine/services/Audio.h"
#include "quizmenu/MessageBox.h"
#include "quizmenu/PreQuiz.h"
#include "quizmenu/StatWindow.h"
#include "quizmenu/TopicList.h"
#include "quizmenu/Windows.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace core {
class GlobalGen;
}
namespace engine {
class SceneRegistry;
}

namespace quizmenu {

// The controller of the scene "MenuQuiz": its creation and start steps, the back key and the
// way back to the main menu, and the pieces the screen is made of (the pre-quiz window and the
// launchers, the topic window, the statistics window, the message box, the windows' opening and
// closing).
class MenuQuiz : public engine::Controller {
public:
    // The message type of the box that tells the current battery's file is gone.
    static inline const QString batteriaMancante = QStringLiteral("batteriaMancante");

    explicit MenuQuiz(engine::Engine &engine);
    ~MenuQuiz() override;

    void created() override;
    void started() override;
    void update() override;

    void Back();

    core::GlobalGen &g() const { return *state; }
    const QString &Last_Id_Concorso() const { return lastId; }
    // The current battery's subjects, read from the main database when the screen starts.
    const QList<core::MATERIE_CONCORSI> &subjects() const { return materie; }
    // The current battery's database (the main one when there is none). When its file has
    // gone, the box says so, the battery is forgotten, and nothing is returned.
    std::optional<core::Connection> openCurrentBattery();

    PreQuiz &preQuiz() { return preQuizWindow; }
    TopicList &topics() { return topicWindow; }
    StatWindow &statistics() { return statWindow; }
    MessageBox &messageBox() { return box; }
    Windows &windows() { return windowSet; }

    // For the pieces: actions that buttons and scripts call by name.
    void registerAction(const QString &name, std::function<void()> run) { action(name, run); }
    void registerAction(const QString &name, Action run) { action(name, std::move(run)); }
    // Plays a clip through the application's sound player (silent while SuonoON is false).
    void play(const engine::SoundClip &clip) const;

    engine::AudioChannel *audioSource = nullptr;

private:
    void readSubjects();

    core::GlobalGen *state = nullptr;
    QString lastId;
    QList<core::MATERIE_CONCORSI> materie;
    Windows windowSet;
    MessageBox box;
    PreQuiz preQuizWindow;
    TopicList topicWindow;
    StatWindow statWindow;
    std::unique_ptr<engine::AudioChannel> channel;
};

inline const QString scenaMenuQuiz = QStringLiteral("MenuQuiz");

void registerScene(engine::SceneRegistry &registry);

} // namespace quizmenu
