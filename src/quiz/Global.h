#pragma once

#include "engine/scene/Controller.h"
#include "engine/services/Audio.h"
#include "quiz/Countdown.h"
#include "quiz/EndOfRun.h"
#include "quiz/PictureLoader.h"
#include "quiz/QuestionArea.h"
#include "quiz/QuizRun.h"
#include "quiz/QuizScreen.h"
#include "quiz/Timer.h"
#include "quiz/end/QuizEnd.h"
#include "quiz/end/WidgetEndScreen.h"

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
// the question area, the picture, the countdown, and the end of the quiz (message box, result
// window, error report, way out).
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
    const QuizRun &run() const { return *quiz; }
    const QString &Last_Id_Concorso() const { return lastId; }
    void suona(const engine::SoundClip &clip) const;

    QuestionArea &questionArea() { return area; }
    end::QuizEnd &fine() { return fineQuiz; }
    const quiz::Timer *countdown() const { return timer.get(); }

    // The countdown's shared values.
    TimerState Timer;

private:
    void Start();
    void tallScreenFit();
    void ButtonRisposta(int row);
    // The result window's ways back to the questions.
    void ControllaErroriCommessi();
    void VisualizzaTutteLeRisposte();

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
    EndOfRun endOfRun;
    end::WidgetEndScreen endScreen;
    end::QuizEnd fineQuiz;
    std::unique_ptr<QuizRun> quiz;
    std::unique_ptr<quiz::Timer> timer;
};

inline const QString scenaQuiz = QStringLiteral("Quiz");

void registerScene(engine::SceneRegistry &registry);

} // namespace quiz
