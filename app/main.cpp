#include "FrameLog.h"
#include "Scenes.h"
#include "ScriptRunner.h"
#include "ShellOptions.h"
#include "core/Basedati.h"
#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "core/Leftovers.h"
#include "engine/log/DiagnosticLog.h"
#include "engine/scene/Engine.h"
#include "engine/services/QtAudio.h"
#include "engine/services/QtNetwork.h"
#include "engine/storage/DataFolder.h"
#include "notifications/Notifications.h"
#include "presentation/GlobalGenSoundSettings.h"
#include "presentation/MySoundPlayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace {
engine::Services desktopServices(const core::Config &config)
{
    engine::Services services;
    services.network
        = std::make_unique<engine::QtNetwork>(engine::NetworkSettings { 20000, config.CaFile });
    services.audio = std::make_unique<engine::QtAudio>();
    services.browser = std::make_unique<engine::DesktopBrowser>();
    services.device = std::make_unique<engine::Device>();
    services.crashLog = std::make_unique<engine::CrashLog>(
        engine::DataFolder::filePath(QStringLiteral("crash.log")));
    services.analytics = std::make_unique<engine::Analytics>(
        engine::DataFolder::filePath(QStringLiteral("analytics.log")));
    return services;
}
} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Boravia"));
    QGuiApplication::setOrganizationName(QStringLiteral("Boravia"));
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    const ShellOptions options = ShellOptions::parse(QCoreApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "boravia: %s\n", qPrintable(options.error));
        return 2;
    }
    if (!options.dataDir.isEmpty())
        engine::DataFolder::setPath(options.dataDir);
    if (!options.templateDir.isEmpty())
        core::Basedati::setPackageFolder(options.templateDir);
    // Written at the very end: the window still draws while the engine takes its scenes down.
    std::unique_ptr<FrameLog> frameLog;
    if (!options.frameLog.isEmpty())
        frameLog = std::make_unique<FrameLog>(options.frameLog, sinceStart);
    engine::DiagnosticLog::install(engine::DataFolder::filePath(QStringLiteral("boravia.log")));

    // The packaged configuration, overridden key by key by --config (a bad file is logged).
    core::Config::setCurrent(core::Config::load(options.configFile));
    const core::Config &config = core::Config::current();
    // What a kill or a crash of an earlier run left half-written goes before anything opens it.
    core::removeLeftovers();

    std::vector<ScriptRunner::Step> script;
    if (!options.scriptFile.isEmpty()) {
        QFile file(options.scriptFile);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "boravia: cannot read the script %s\n",
                         qPrintable(options.scriptFile));
            return 2;
        }
        QString error;
        script = ScriptRunner::parse(QString::fromUtf8(file.readAll()), error);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "boravia: %s: %s\n", qPrintable(options.scriptFile),
                         qPrintable(error));
            return 2;
        }
    }

    // The window outlives the engine, so the last scene is taken down while still attached.
    QQuickWindow window;
    window.setTitle(QStringLiteral("Boravia"));
    window.resize(options.windowSize);
    window.setColor(Qt::black);

    engine::Engine engine(desktopServices(config));
    registerScenes(engine.registry());
    // The state that outlives scenes; the start-up screen's own create() finds this one.
    core::GlobalGen *state = core::GlobalGen::create(&engine);
    core::setSoundClips(*state);
    static presentation::GlobalGenSoundSettings soundSettings;
    presentation::MySoundPlayer::create(engine, soundSettings);
    // The push and notification components, application-wide too; analytics counts the time
    // the application spends in front.
    notifications::startNotifications(engine, config);
    const auto inFront = [&engine](Qt::ApplicationState state) {
        engine.analytics().setApplicationActive(state == Qt::ApplicationActive);
    };
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &engine, inFront);

    engine.attach(&window);
    if (frameLog)
        frameLog->watch(&window);
    window.show();
    window.requestActivate();
    inFront(QGuiApplication::applicationState());

    engine.scenes().load(QString::fromLatin1(startScene));
    std::unique_ptr<ScriptRunner> runner;
    if (!options.scriptFile.isEmpty())
        runner = std::make_unique<ScriptRunner>(engine, std::move(script));
    if (runner && frameLog)
        runner->onStep([&frameLog](const QString &step) { frameLog->note(step); });

    // Frames at the display rate, each lasting the real time since the last.
    QElapsedTimer clock;
    clock.start();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QString sceneShown;
    QObject::connect(&frames, &QTimer::timeout, &engine, [&] {
        const qint64 interval = clock.nsecsElapsed();
        const double dt = qBound(0.001, interval / 1e9, 0.25);
        clock.restart();
        if (!frameLog) {
            engine.frame(dt);
            return;
        }
        engine.frame(dt);
        frameLog->frame(interval / 1e6, clock.nsecsElapsed() / 1e6);
        if (engine.scenes().current() != sceneShown) {
            sceneShown = engine.scenes().current();
            frameLog->note(QStringLiteral("scene ") + sceneShown);
        }
    });
    frames.start(16);
    engine.frame(1.0 / 60.0); // the first scene loads now

    const int status = app.exec();
    runner.reset();
    engine::DiagnosticLog::uninstall();
    return status;
}
