#pragma once

#include "../quizmenu/Batteries.h"
#include "AppScene.h"
#include "core/Preferences.h"
#include "mainmenu/MenuMain.h"

#include <QElapsedTimer>
#include <QThread>
#include <functional>

// The main screen of the application offscreen, with batteries made from the real content.
class MainFixture : public AppScene {
protected:
    using Widget = engine::Widget;

    // A start of the application on the main screen; `before` runs on the new engine before the
    // scene loads (the languages the localisation service offers, for one).
    mainmenu::MenuMain &open(const std::function<void(engine::Engine &)> &before = {},
                             QSize window = { 405, 720 })
    {
        run.reset();
        run = std::make_unique<SceneTester>(window);
        registerScenes(run->registry());
        static const presentation::GlobalGenSoundSettings suoni;
        presentation::MySoundPlayer::create(run->engine(), suoni);
        if (before)
            before(run->engine());
        EXPECT_TRUE(run->load(QStringLiteral("Main"))) << run->loadError().toStdString();
        menu = run->engine().scenes().controller<mainmenu::MenuMain>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    Widget w(const char *name) { return app().find(QString::fromLatin1(name)); }
    bool shown(const char *name) { return w(name).isActiveInHierarchy(); }
    QString text(const char *name) { return w(name).text(); }
    // Taps the control on screen that calls the action, through the window.
    void press(const char *action) { ASSERT_TRUE(app().tapAction(QString::fromLatin1(action))); }
    // Runs an operation that the screen's own code or a hook calls, not a control.
    void invoke(const char *action)
    {
        ASSERT_TRUE(app().engine().scenes().invoke(QString::fromLatin1(action))) << action;
    }
    void typeInto(const char *field, const QString &typed)
    {
        ASSERT_TRUE(app().type(QString::fromLatin1(field), typed)) << field;
    }

    // Runs frames until `done` holds, waiting in real time for the network meanwhile; false
    // when it did not come within the limit.
    bool framesUntil(const std::function<bool()> &done, int limitMs = 15000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > limitMs)
                return false;
            app().frame();
            QThread::msleep(2);
        }
        return true;
    }

    // A battery on the device, from the real content, made current.
    void currentBattery(const QString &id, const QString &descrizione)
    {
        batteries::fromContent(id);
        batteries::registerBattery(id, descrizione);
        core::Preferenze::setString(core::Pref::Last_Id_Concorso, id);
        core::Preferenze::setString(core::Pref::Last_Des_Concorso, descrizione);
    }

    mainmenu::MenuMain *menu = nullptr;
};
