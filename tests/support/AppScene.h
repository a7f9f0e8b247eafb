#pragma once

#include "SceneTester.h"
#include "app/Scenes.h"
#include "core/Basedati.h"
#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "engine/storage/DataFolder.h"
#include "presentation/GlobalGenSoundSettings.h"
#include "presentation/MySoundPlayer.h"
#include "startup/StartupScene.h"
#include "startup/Upgrade.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

// One run of the application's scenes offscreen, on the virtual clock, over a data folder that
// outlives the run (so a test can start the application again on the same device).
class AppScene : public ::testing::Test {
public:
    // The screens every screen must fit: the layout's own 9:16, a tall phone, a tablet.
    static constexpr QSize phone { 405, 720 };
    static constexpr QSize tallPhone { 360, 780 };
    static constexpr QSize tablet { 768, 1024 };

protected:
    void SetUp() override
    {
        // The application object first, as the test's own servers need an event loop.
        if (!QCoreApplication::instance()) {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
            static int argc = 1;
            static char name[] = "scene-test";
            static char *argv[] = { name, nullptr };
            new QGuiApplication(argc, argv);
        }
        ASSERT_TRUE(device.isValid());
        engine::DataFolder::setPath(device.path());
        core::Basedati::setPackageFolder(QStringLiteral(":/"));
        serverAt(QStringLiteral("127.0.0.1:9")); // nothing listens there: offline
    }
    void TearDown() override { run.reset(); }

    // Points the configuration at a plain-HTTP server on loopback.
    void serverAt(const QString &host)
    {
        core::Config config = core::Config::load();
        config.ServerHost = host;
        config.ParolaW = QStringLiteral("http://") + host
            + QStringLiteral("/APP_BORAVIA/scarica-batteria-boravia.php");
        config.ProtectedStoreKey = QStringLiteral("test-store-key");
        core::Config::setCurrent(config);
    }

    // A new start of the application on a window of `size`: a new engine (and so a new state
    // object), the scenes.
    SceneTester &start(const QString &scene, QSize size = phone)
    {
        run.reset();
        run = std::make_unique<SceneTester>(size);
        registerScenes(run->registry());
        static const presentation::GlobalGenSoundSettings suoni;
        presentation::MySoundPlayer::create(run->engine(), suoni);
        EXPECT_TRUE(run->load(scene)) << run->loadError().toStdString();
        return *run;
    }

    SceneTester &app() { return *run; }
    double now() { return run->engine().scheduler().time(); }
    QString scene() { return run->engine().scenes().current(); }
    core::GlobalGen &g() { return *core::GlobalGen::instance(); }

    // Waits, in real time and without running frames, until the start-up screen's request has
    // its answer: the virtual clock stands still while the network works.
    void attendiRete()
    {
        auto *upgrade = run->engine().scenes().controller<startup::Upgrade>();
        ASSERT_NE(upgrade, nullptr);
        QElapsedTimer waited;
        waited.start();
        while (!upgrade->richiestaCompletata() && waited.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::yieldCurrentThread();
        }
        ASSERT_TRUE(upgrade->richiestaCompletata()) << "no answer from the network";
    }

    // Runs frames of dt until the scene is `name` or `limit` seconds of virtual time have
    // passed; returns the time it came (or the limit).
    double runUntilScene(const QString &name, double limit, double dt = 1.0 / 60.0)
    {
        while (scene() != name && now() < limit)
            run->frame(dt);
        return now();
    }

    QTemporaryDir device;
    std::unique_ptr<SceneTester> run;
};
