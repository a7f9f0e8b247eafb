#pragma once

#include "QuizFixture.h"
#include "SceneTester.h"
#include "core/GlobalState.h"
#include "core/Preferences.h"
#include "presentation/GlobalGenSoundSettings.h"
#include "presentation/MySoundPlayer.h"
#include "presentation/QmlTypes.h"
#include "quiz/Global.h"
#include "quizmenu/MenuQuiz.h"

#include <memory>

// The quiz screen offscreen on the virtual clock, over a battery file of the test's own: the
// current battery is set, the hand-over fields are the test's, and the quiz menu is there to
// leave to.
class QuizScene : public QuizFixture {
protected:
    void SetUp() override
    {
        tester = std::make_unique<SceneTester>(); // the application object first
        QuizFixture::SetUp();
        core::setSoundClips(*state);
        core::Preferenze::setString(core::Pref::Last_Id_Concorso, idBatteria);
        // Offline unless a test points the configuration at a server.
        core::Config config = core::Config::current();
        config.ProbeUrl = QStringLiteral("http://127.0.0.1:9/probe.html");
        core::Config::setCurrent(config);
    }
    void TearDown() override
    {
        tester.reset();
        QuizFixture::TearDown();
    }

    // Practice of every question of the battery.
    void pratica(int n)
    {
        state->InSimulaEsame = false;
        state->ModalitaLettura = false;
        state->StrFiltroModalita.clear();
        state->StrIdArgomento.clear();
        state->NrDomandeQuiz = n;
    }
    void esame(int n, int minuti)
    {
        pratica(n);
        state->InSimulaEsame = true;
        state->TempoQuiz = minuti;
    }

    // Loads the quiz screen in a window of that size and lets the first refresh end.
    SceneTester &open(QSize size = { 405, 720 })
    {
        if (!tester || tester->window().size() != size) {
            tester.reset();
            tester = std::make_unique<SceneTester>(size);
        }
        presentation::registerQmlTypes();
        quiz::registerScene(tester->registry());
        quizmenu::registerScene(tester->registry());
        static const presentation::GlobalGenSoundSettings suoni;
        presentation::MySoundPlayer::create(tester->engine(), suoni);
        const bool loaded = tester->load(QStringLiteral("Quiz"));
        if (!loaded)
            ADD_FAILURE() << tester->loadError().toStdString();
        if (!loaded || !quiz::Global::instance())
            throw std::runtime_error("the quiz screen did not load");
        tester->advance(0.3);
        return *tester;
    }

    SceneTester &app() { return *tester; }
    quiz::Global &global() { return *quiz::Global::instance(); }
    quiz::QuizRun &run() { return global().run(); }
    engine::Widget w(const QString &name) { return tester->find(name); }
    bool shown(const QString &name) { return w(name).isActiveInHierarchy(); }
    // Answer row n (1 … 5) of the question area.
    engine::Widget row(int n)
    {
        for (const engine::Widget &r : w(QStringLiteral("GridDomanda")).children())
            if (r.name() == QString::number(n))
                return r;
        return {};
    }
    // Taps a widget through the window and lets a frame pass.
    void tap(const engine::Widget &widget, const QString &what = {})
    {
        ASSERT_TRUE(tester->click(widget)) << "not on screen: " << what.toStdString();
        tester->frame();
    }
    void tap(const QString &name) { tap(w(name), name); }
    // Taps the answer row showing the stored answer `stored` (1 … 5) of the question on screen.
    void tapStored(int stored)
    {
        for (int row = 1; row <= 5; ++row) {
            if (run().layout().storedOfRow(row) == stored) {
                tap(this->row(row), QStringLiteral("answer row %1").arg(row));
                return;
            }
        }
        ADD_FAILURE() << "no row shows stored answer " << stored;
    }
    int storedRight() const
    {
        return quiz::Global::instance()->run().layout().storedOfRow(
            quiz::Global::instance()->run().RecordCorretta);
    }
    QColor rowColour(int n) { return row(n).child(0).child(0).color(); }
    void shot(const QString &name)
    {
        tester->frames(2);
        tester->screenshot(name);
    }

    std::unique_ptr<SceneTester> tester;
};
