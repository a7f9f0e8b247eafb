#pragma once

#include "AppScene.h"
#include "ServerProcess.h"
#include "Waiting.h"
#include "banks/BatteryRegistry.h"
#include "core/Basedati.h"
#include "core/Names.h"
#include "mainmenu/MenuMain.h"
#include "notifications/Activities.h"
#include "notifications/LongPollPush.h"
#include "notifications/MyLocalNotifications.h"
#include "notifications/MyPushMessages.h"
#include "notifications/NotificationService.h"

#include <QFile>

// The desktop's notification service as a test sees it: it starts (or fails), keeps what is
// posted, and taps on request.
class ScriptedNotifications : public notifications::NotificationService {
public:
    explicit ScriptedNotifications(bool starts = true)
        : starts(starts)
    {
    }
    void start(Handlers given) override
    {
        handlers = std::move(given);
        handlers.started(starts, starts ? QStringLiteral("scripted") : QStringLiteral("no bus"));
    }
    void post(const notifications::DeviceNotification &n) override { posted.append(n); }
    void tap(const notifications::DeviceNotification &n) { handlers.tapped(n); }

    bool starts;
    Handlers handlers;
    QList<notifications::DeviceNotification> posted;
};

// The application on its main screen with its push components, against the real server on
// loopback, on the virtual clock: messages are stored with the server's admin command and
// arrive over the channel in real time while no frame runs.
class PushScene : public AppScene {
protected:
    void SetUp() override
    {
        AppScene::SetUp();
        server = std::make_unique<ServerProcess>(serverData.path());
        const QString host = QStringLiteral("127.0.0.1:%1").arg(server->port());
        serverAt(host);
        core::Config config = core::Config::current();
        config.PushUrl = QStringLiteral("http://%1/push").arg(host);
        core::Config::setCurrent(config);
    }

    notifications::PushChannelSettings channel() const
    {
        notifications::PushChannelSettings s;
        s.url = QUrl(core::Config::current().PushUrl);
        s.waitSeconds = 20;
        s.firstRetryMs = 100;
        s.longestRetryMs = 400;
        return s;
    }

    // A start of the application with its push components (of this build number), on `scene`.
    SceneTester &startApp(const QString &version = QStringLiteral("125"),
                          const QString &scene = QStringLiteral("Main"))
    {
        run.reset();
        run = std::make_unique<SceneTester>();
        registerScenes(run->registry());
        static const presentation::GlobalGenSoundSettings suoni;
        presentation::MySoundPlayer::create(run->engine(), suoni);
        auto scripted = std::make_unique<ScriptedNotifications>();
        desktop = scripted.get();
        local = notifications::MyLocalNotifications::create(
            run->engine(), std::move(scripted), std::make_unique<notifications::NoActivities>());
        local->setAway([this] { return away; });
        local->setBringForward([this] { ++broughtForward; });
        push = notifications::MyPushMessages::create(
            run->engine(), std::make_unique<notifications::LongPollPush>(channel()), version);
        local->Start();
        push->Start();
        EXPECT_TRUE(waitFor([this] { return push->initialised() || push->analyticsSetUp(); }));
        EXPECT_TRUE(run->load(scene)) << run->loadError().toStdString();
        onMain();
        return *run;
    }

    // The main screen's controller after a load of "Main".
    void onMain()
    {
        menu = run->engine().scenes().controller<mainmenu::MenuMain>();
        if (menu)
            menu->setQuitHandler([this] { ++quits; });
    }

    void load(const char *scene)
    {
        run->engine().scenes().load(QString::fromLatin1(scene));
        run->frame();
        onMain();
    }

    // Stores a message with the server's admin command ("push" and its options).
    void store(const QStringList &options)
    {
        const fixture::Run stored
            = fixture::admin(serverData.path(), QStringList { QStringLiteral("push") } + options);
        ASSERT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    }

    // Waits in real time until `count` messages have reached this run of the application.
    void arrive(int count)
    {
        ASSERT_TRUE(waitFor([&] { return push->messagesReceived() >= count; }, 5000))
            << push->messagesReceived() << " of " << count << " messages came";
    }
    void advance(double seconds) { run->advance(seconds); }

    bool boxShown() { return run->find(QStringLiteral("MessageBox")).isActive(); }
    QString boxTitle() { return run->find(QStringLiteral("MessageTitoloBoxText")).text(); }
    QString boxText() { return run->find(QStringLiteral("MessageBoxText")).text(); }
    void ok()
    {
        ASSERT_TRUE(boxShown());
        ASSERT_TRUE(run->click(QStringLiteral("ButtonOk")));
    }
    QStringList opened() { return run->browser().opened; }

    // A downloaded battery on the device, before the application starts.
    void addBattery(const QString &id, const QString &descrizione)
    {
        std::unique_ptr<core::GlobalGen> own;
        if (!core::GlobalGen::instance())
            own = std::make_unique<core::GlobalGen>();
        {
            auto file = banks::openBatteryFile(id);
            ASSERT_TRUE(file);
            file->execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, risposta1, "
                                         "risposta2, risposta3, corretta, idconcorso) VALUES (1, "
                                         "'M', 't', 'a', 'b', 'c', 1, ?)"),
                          id);
        }
        core::Basedati main(core::NomeDB(QString()));
        ASSERT_TRUE(main.con);
        banks::recordBattery(*main.con, id, descrizione);
    }
    // Taps the deletion button of a battery's row in the battery window.
    bool removeButton(const QString &id)
    {
        for (const engine::Widget &row : run->find(QStringLiteral("GridBatteria")).children())
            if (row.name() == id)
                return run->click(row.find(QStringLiteral("ButtonRemove")));
        return false;
    }
    QList<core::SCARICATI> listed()
    {
        core::Basedati main(core::NomeDB(QString()));
        return main.con ? banks::listedBatteries(*main.con) : QList<core::SCARICATI>();
    }

    QTemporaryDir serverData;
    std::unique_ptr<ServerProcess> server;
    notifications::MyPushMessages *push = nullptr;
    notifications::MyLocalNotifications *local = nullptr;
    ScriptedNotifications *desktop = nullptr;
    mainmenu::MenuMain *menu = nullptr;
    bool away = false;
    int broughtForward = 0;
    int quits = 0;
};
