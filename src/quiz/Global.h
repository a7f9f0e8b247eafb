#pragma once

#include "engine/scene/Controller.h"
#include "engine/services/Audio.h"
#include "quiz/Countdown.h"
#include "quiz/ErrorReport.h"
#include "quiz/Leaving.h"
#include "quiz/PictureLoader.h"
#include "quiz/QuestionArea.h"
#include "quiz/QuizMessageBox.h"
#include "quiz/QuizRun.h"
#include "quiz/QuizScreen.h"
#include "quiz/ResultWindow.h"
#include "quiz/Timer.h"

#include <QString>
#include <memory>

namespace core {
class GlobalGen;
}
namespace engine {
class SceneRegistry;
}

namespace quiz {

// The controller of the scene "Quiz". One lives at a time (Global::instance()); it starts the
// screen in its order and hands the work to its pieces: the run (judging, navigation, review),
// the question area, the picture, the countdown, the message box, the result window, the error
// report and the way out.
class Global : public engine::Controller, private QuizScreen {
public:
    explicit Global(engine::Engine &engine);
    ~Global() override;

    static Global *instance();

    void created() override;
    void started() override;
    void update() override;

    core::GlobalGen &g() const { return *state; }
    QuizRun &run() { return *quiz; }
    const QString &Last_Id_Concorso() const { return lastId; }
    void suona(const engine::SoundClip &clip) const;
    // Loads the quiz menu.
    void leave();

    QuestionArea &questionArea() { return area; }
    QuizMessageBox &messageBox() { return box; }
    ResultWindow &results() { return esito; }
    Leaving &leaving() { return uscita; }
    const quiz::Timer *countdown() const { return timer.get(); }

    // The countdown's shared values.
    TimerState Timer;

private:
    void Start();
    void tallScreenFit();
    void ButtonRisposta(int row);

    // What the run shows.
    void showQuestion(const ShownQuestion &question) override;
    void showPosition(const QString &text) override;
    void showVerdict(const Verdict &verdict) override;
    void showAnswersGiven(int count) override;
    void showAnswersGivenLabel(bool shown) override;
    void errorMessage(const QString &text) override;
    void play(Sound sound) override;
    void offerResults() override;

    core::GlobalGen *state = nullptr;
    bool live = false;
    QString lastId;
    QuestionArea area;
    PictureLoader picture;
    QuizMessageBox box;
    ResultWindow esito;
    Leaving uscita;
    ErrorReport segnalazione;
    std::unique_ptr<QuizRun> quiz;
    std::unique_ptr<quiz::Timer> timer;
};

inline const QString scenaQuiz = QStringLiteral("Quiz");

void registerScene(engine::SceneRegistry &registry);

} // namespace quiz
