#pragma once

#include "AppScene.h"
#include "Batteries.h"
#include "QtPrinters.h"
#include "core/GlobalState.h"
#include "core/Preferences.h"
#include "engine/scene/Controller.h"
#include "quizmenu/MenuQuiz.h"

#include <QList>
#include <QSize>
#include <QStringList>

// What the quiz screen found in the state when it started.
struct HandOverSeen {
    QString StrFiltroModalita;
    QStringList StrIdArgomento;
    bool InSimulaEsame = false;
    bool ModalitaLettura = false;
    int NrDomandeQuiz = 0;
    QStringList Materie;
};

// The scene "Quiz" of these tests: it records the hand-over and goes back to the quiz menu
// on its action "TornaAlMenu".
class QuizStandIn : public engine::Controller {
public:
    explicit QuizStandIn(engine::Engine &engine)
        : Controller(engine)
    {
        action(QStringLiteral("TornaAlMenu"),
               [this] { this->engine().scenes().load(QStringLiteral("MenuQuiz")); });
    }
    void started() override
    {
        const core::GlobalGen &g = *core::GlobalGen::instance();
        seen().append({ g.StrFiltroModalita, g.StrIdArgomento, g.InSimulaEsame, g.ModalitaLettura,
                        g.NrDomandeQuiz, g.Materie });
    }
    static QList<HandOverSeen> &seen()
    {
        static QList<HandOverSeen> list;
        return list;
    }
};

// The quiz menu on the virtual clock, over a device with real battery files.
class QuizMenuScene : public AppScene {
protected:
    void SetUp() override
    {
        AppScene::SetUp();
        QuizStandIn::seen().clear();
    }

    // The real content's battery, registered and current.
    void currentBattery(const QString &id, const QString &descrizione)
    {
        perSubject = batteries::fromContent(id);
        batteries::registerBattery(id, descrizione);
        core::Preferenze::setString(core::Pref::Last_Id_Concorso, id);
        core::Preferenze::setString(core::Pref::Last_Des_Concorso, descrizione);
    }

    // A new start of the application on the scene, the quiz screen standing in. `before`
    // runs once the run's state object exists, before the scene loads.
    void launch(const QString &scene = QStringLiteral("MenuQuiz"), QSize window = { 405, 720 },
                const std::function<void()> &before = {})
    {
        run.reset();
        run = std::make_unique<SceneTester>(window);
        registerScenes(run->registry());
        run->registry().add(QStringLiteral("Quiz"),
                            QUrl(QStringLiteral("qrc:/quizmenu-test/QuizStandIn.qml")),
                            { engine::controller<QuizStandIn>() });
        static const presentation::GlobalGenSoundSettings suoni;
        presentation::MySoundPlayer::create(run->engine(), suoni);
        core::globalState(run->engine());
        if (before)
            before();
        EXPECT_TRUE(run->load(scene)) << run->loadError().toStdString();
        app().frames(3); // the subject rows are built two frames after the start
        app().audio().clear();
    }
    quizmenu::MenuQuiz &menu()
    {
        auto *m = app().engine().scenes().controller<quizmenu::MenuQuiz>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    void launchWith(const std::function<void()> &before)
    {
        launch(QStringLiteral("MenuQuiz"), { 405, 720 }, before);
    }

    engine::Widget w(const QString &name) { return app().find(name); }
    bool shown(const QString &name) { return w(name).isActiveInHierarchy(); }
    QString text(const QString &name) { return w(name).text(); }
    QList<QString> sounds() { return app().audio().clipsPlayed(); }
    void tap(const QString &name) { ASSERT_TRUE(app().click(name)) << name.toStdString(); }
    engine::Widget row(const QString &idMateria)
    {
        for (const engine::Widget &r : w(QStringLiteral("GridMateria")).children())
            if (r.name() == idMateria)
                return r;
        return {};
    }
    void tapRow(const QString &idMateria, const char *part = "Button")
    {
        const engine::Widget r = row(idMateria);
        ASSERT_TRUE(r) << idMateria.toStdString();
        ASSERT_TRUE(app().click(r.find(QString::fromLatin1(part)))) << idMateria.toStdString();
    }
    void shot(const QString &name)
    {
        app().frames(2);
        app().screenshot(QStringLiteral("quizmenu_%1.png").arg(name));
    }

    QMap<QString, int> perSubject;
};
