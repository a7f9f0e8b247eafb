// Notifications through the desktop's notification service over a real D-Bus session bus (a
// bus of the test's own, with a notification daemon played by the test): the service's start
// and its failure, a tap on a notification, its processing on the main screen, the analytics
// event of a failed start and the crash log of the settings page.
#include "AppScene.h"
#include "DesktopServer.h"
#include "LogCapture.h"
#include "SessionBus.h"
#include "Waiting.h"
#include "mainmenu/MenuMain.h"
#include "notifications/Activities.h"
#include "notifications/DesktopNotifications.h"
#include "notifications/LongPollPush.h"
#include "notifications/MyLocalNotifications.h"
#include "notifications/MyPushMessages.h"

#include <QFile>

using notifications::DesktopNotifications;
using notifications::DeviceNotification;
using notifications::NotificationService;

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Records what a notification service reports. `started` stays empty until the service answers,
// which keeps "no answer yet" apart from "answered with a failure". The handlers capture this
// object's address, so it must not be moved while a service can still call them.
struct Events {
    std::optional<std::pair<bool, QString>> started;
    QList<DeviceNotification> tapped;
    QList<DeviceNotification> received;

    NotificationService::Handlers handlers()
    {
        return { [this](bool ok, const QString &status) {
                    started = { ok, status };
                },
                 [this](const DeviceNotification &n) { tapped.append(n); },
                 [this](const DeviceNotification &n) { received.append(n); } };
    }
};

// The lines a log file gained since the test began.
class FileTail {
public:
    // The member is read through `this->path` because the parameter of the same name has already
    // been moved from. `path` is declared before `start`, so it is set by then. A file that does
    // not exist yet has size 0, and all of its later content counts as new.
    explicit FileTail(QString path)
        : path(std::move(path))
        , start(QFile(this->path).size())
    {
    }
    QStringList lines() const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The file is opened afresh at each call and read from the remembered size, so lines left
        // by earlier tests stay out. Skipping empty parts keeps the final newline from adding an
        // empty line.
        file.seek(start);
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString path;
    qint64 start;
};

class Desktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt allows one application object per process, so it is made by the first test that needs
        // it and then reused.
        if (!QCoreApplication::instance()) {
            // QGuiApplication keeps references to argc and argv for its whole life, so they must
            // outlast this function.
            static int argc = 1;
            static char name[] = "desktop-test";
            static char *argv[] = { name, nullptr };
            new QGuiApplication(argc, argv);
        }
        // SessionBus reports a failed start but still finishes its constructor, leaving the
        // address empty; without this stop the test would go on without a bus.
        ASSERT_FALSE(bus.address.isEmpty());
        ASSERT_TRUE(desktop.registered);
    }

    // Declared before `desktop`, whose initialiser already connects through it.
    SessionBus bus;
    DesktopServer desktop { bus.connect(QStringLiteral("desktop")) };
};

} // namespace

TEST_F(Desktop, TheServiceStartsWhenTheDesktopsServiceAnswers)
{
    // The service has a connection of its own, so its calls travel through the bus daemon and do
    // not go straight to the object in this process.
    DesktopNotifications service(bus.connect(QStringLiteral("app")));
    Events events;
    service.start(events.handlers());
    ASSERT_TRUE(waitFor([&] { return events.started.has_value(); }));
    EXPECT_TRUE(events.started->first) << events.started->second.toStdString();
    EXPECT_TRUE(service.started());
}

TEST_F(Desktop, TheStartFailsWithoutASessionBusOrWithoutANotificationService)
{
    SessionBus empty; // a bus where no desktop answers
    // The first case has no bus at all; the second has a working bus on which nobody owns the
    // notification name. Each must give its own reason, because that text is what reaches the log.
    const struct {
        QDBusConnection connection;
        const char *says;
    } cases[] = {
        { QDBusConnection::connectToBus(s("unix:path=/nonexistent/bus"), s("none")), "no D-Bus" },
        { empty.connect(s("lonely")), "does not answer" },
    };
    for (const auto &c : cases) {
        DesktopNotifications service(c.connection, 1000);
        Events events;
        service.start(events.handlers());
        ASSERT_TRUE(waitFor([&] { return events.started.has_value(); })) << c.says;
        EXPECT_FALSE(events.started->first) << c.says;
        EXPECT_TRUE(events.started->second.contains(QLatin1String(c.says)))
            << events.started->second.toStdString();
        service.post({ s("Titolo"), s("Testo"), {} }); // logged, nothing else
    }
    // This connection was not made through SessionBus, which closes only the names it handed out.
    // Left open, the name "none" would give a later test this same connection again.
    QDBusConnection::disconnectFromBus(s("none"));
}

TEST_F(Desktop, ATapOnAPostedNotificationComesBackWithItsUserData)
{
    DesktopNotifications service(bus.connect(QStringLiteral("app")));
    Events events;
    service.start(events.handlers());
    ASSERT_TRUE(waitFor([&] { return service.started(); }));

    // when the application shows a notification
    const DeviceNotification sent { s("Nuovo bando"),
                                    s("Tocca per aprire"),
                                    { { s("event_type"), s("link") },
                                      { s("apre_url"), s("https://example.org/bando") } } };
    service.post(sent);
    ASSERT_TRUE(waitFor([&] { return events.received.size() == 1; }));
    ASSERT_EQ(desktop.shown.size(), 1);
    EXPECT_EQ(desktop.shown[0].application, s("Boravia"));
    EXPECT_EQ(desktop.shown[0].summary, s("Nuovo bando"));
    EXPECT_EQ(desktop.shown[0].body, s("Tocca per aprire"));
    EXPECT_TRUE(desktop.shown[0].actions.contains(s("default")));

    // then a tap hands it back once, and another application's notification is not ours
    desktop.tap(desktop.shown[0].id);
    // The first tap also closed the notification, so its id is no longer known to the service. The
    // second tap and the unknown id 99 must both be ignored.
    desktop.tap(desktop.shown[0].id);
    desktop.tap(99);
    ASSERT_TRUE(waitFor([&] { return events.tapped.size() == 1; }));
    // Gives the two taps that must be ignored time to arrive before the count is checked again.
    waitFor([] { return false; }, 200);
    ASSERT_EQ(events.tapped.size(), 1);
    // The signal carries only an id and an action key, so the service has to keep the user data
    // itself and find it again by id.
    EXPECT_EQ(events.tapped[0].userData, sent.userData);
    EXPECT_EQ(service.onScreen(), 0);
}

TEST_F(Desktop, AServiceThatReadsMarkupGetsTheTextEscaped)
{
    // The fixture's desktop already owns the notification name on its bus, so a second desktop
    // with other capabilities needs a separate bus.
    SessionBus other;
    DesktopServer markup(other.connect(s("markup-desktop")),
                         { s("actions"), s("body"), s("body-markup") });
    ASSERT_TRUE(markup.registered);
    DesktopNotifications service(other.connect(s("app")));
    Events events;
    service.start(events.handlers());
    ASSERT_TRUE(waitFor([&] { return service.started(); }));
    service.post({ s("Titolo"), s("Domande <b>nuove</b> & altro"), {} });
    ASSERT_TRUE(waitFor([&] { return markup.shown.size() == 1; }));
    // "body-markup" among the capabilities is what calls for escaping: "<b>" becomes "&lt;b&gt;"
    // and "&" becomes "&amp;". Without it the tags would be read as formatting and vanish from the
    // text.
    EXPECT_EQ(markup.shown[0].body, s("Domande &lt;b&gt;nuove&lt;/b&gt; &amp; altro"));
}

namespace {

// The main screen with MyLocalNotifications on the test's desktop, and MyPushMessages without a
// channel.
class TapScene : public AppScene {
protected:
    void SetUp() override
    {
        AppScene::SetUp();
        ASSERT_TRUE(desktop.registered);
        core::Config config = core::Config::current();
        // With no address configured and empty settings passed in startApp, the push service can
        // finish its check without a server.
        config.PushUrl.clear();
        core::Config::setCurrent(config);
    }

    void startApp(QDBusConnection connection)
    {
        run = std::make_unique<SceneTester>();
        registerScenes(run->registry());
        auto service = std::make_unique<DesktopNotifications>(connection, 1000);
        // The plain pointer is taken before the service is moved into MyLocalNotifications;
        // afterwards `service` is null.
        notificationService = service.get();
        local = notifications::MyLocalNotifications::create(
            run->engine(), std::move(service), std::make_unique<notifications::NoActivities>());
        local->setBringForward([] {});
        push = notifications::MyPushMessages::create(
            run->engine(),
            std::make_unique<notifications::LongPollPush>(notifications::PushChannelSettings {}),
            s("125"));
        // Both files are marked before the components start, so the lines written during the start
        // are among those a test reads.
        analytics = std::make_unique<FileTail>(run->engine().analytics().filePath());
        crash = std::make_unique<FileTail>(run->engine().crashLog().filePath());
        local->Start();
        push->Start();
        // The main screen is loaded only after analytics is set up, which also gives an event held
        // back by a failed start the chance to be written.
        EXPECT_TRUE(waitFor([this] { return push->analyticsSetUp(); }));
        EXPECT_TRUE(run->load(s("Main")));
        // Replaces the quit action, so a quit from the menu does nothing in the test.
        run->engine().scenes().controller<mainmenu::MenuMain>()->setQuitHandler([] {});
    }

    SessionBus bus;
    DesktopServer desktop { bus.connect(s("desktop")) };
    DesktopNotifications *notificationService = nullptr;
    notifications::MyLocalNotifications *local = nullptr;
    notifications::MyPushMessages *push = nullptr;
    std::unique_ptr<FileTail> analytics;
    std::unique_ptr<FileTail> crash;
};

} // namespace

TEST_F(TapScene, ATappedNotificationIsShownAndItsLinkOpensAtOk)
{
    // The event type decides whether a box is shown, and an address alone is not enough. Only
    // "link" opens its address, and only an http one: "messaggio" ignores the address it carries,
    // and a file address opens nothing. "Link mancante" is logged only when the address is absent,
    // not when it is refused.
    const struct {
        const char *name;
        QMap<QString, QString> userData;
        bool shown;
        const char *opens; // nullptr: nothing
        bool linkMissing;
    } cases[] = {
        { "a link",
          { { s("event_type"), s("link") }, { s("apre_url"), s("https://example.org/a") } },
          true,
          "https://example.org/a",
          false },
        { "a message",
          { { s("event_type"), s("messaggio") }, { s("apre_url"), s("https://x.org") } },
          true,
          nullptr,
          false },
        { "a link without its address", { { s("event_type"), s("link") } }, true, nullptr, true },
        { "a link that is not http",
          { { s("event_type"), s("link") }, { s("apre_url"), s("file:///etc/passwd") } },
          true,
          nullptr,
          false },
        { "no user data", {}, false, nullptr, false },
        { "no event type",
          { { s("apre_url"), s("https://example.org/b") } },
          false,
          nullptr,
          false },
    };
    startApp(bus.connect(s("app")));
    ASSERT_TRUE(waitFor([this] { return notificationService->started(); }));
    EXPECT_TRUE(g().NotificheInit);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // `desktop.shown` keeps growing over the cases, so each one checks that exactly one entry
        // was added.
        const qsizetype before = desktop.shown.size();
        LogCapture received;
        notificationService->post({ s("Avviso"), QString::fromUtf8(c.name), c.userData });
        ASSERT_TRUE(waitFor([&] { return notificationService->onScreen() == 1; }));
        // the log line of a notification the device shows while the application runs
        const auto line
            = std::find_if(received.lines().begin(), received.lines().end(),
                           [](const QString &l) { return l.startsWith(s("Notifica ricevuta: ")); });
        ASSERT_NE(line, received.lines().end());
        for (const QString &part :
             QStringList { s("Avviso"), QString::fromUtf8(c.name) } + c.userData.values())
            EXPECT_TRUE(line->contains(part)) << line->toStdString();
        ASSERT_EQ(desktop.shown.size(), before + 1);
        desktop.tap(desktop.shown.last().id);
        // The tap sends the action before the closing, so once nothing is on screen the tap has
        // reached the application too.
        ASSERT_TRUE(waitFor([&] { return notificationService->onScreen() == 0; })); // tapped

        // The box comes about a second after the tap on the virtual clock: not yet at 0.9, and
        // there at 0.9 + 0.2 = 1.1. For cases without a box, the same wait shows that it stays
        // away.
        run->advance(0.9);
        EXPECT_FALSE(run->find(s("MessageBox")).isActive());
        run->advance(0.2);
        EXPECT_EQ(run->find(s("MessageBox")).isActive(), c.shown);
        if (!c.shown)
            continue;
        EXPECT_EQ(run->find(s("MessageTitoloBoxText")).text(), s("Avviso"));
        EXPECT_EQ(run->find(s("MessageBoxText")).text(), QString::fromUtf8(c.name));
        LogCapture log;
        // The browser's list also runs on over the cases, so the check is for one more entry or
        // none.
        const qsizetype opened = run->browser().opened.size();
        ASSERT_TRUE(run->click(s("ButtonOk")));
        EXPECT_EQ(run->browser().opened.size(), opened + (c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_EQ(run->browser().opened.last(), s(c.opens));
        }
        EXPECT_EQ(log.contains(s("Link mancante")), c.linkMissing);
        // Pressing OK must clear the pending event, or the next case could act on the type left by
        // this one.
        EXPECT_EQ(local->NotificaEvent_type, QString());
        run->advance(0.6);
    }
}

TEST_F(TapScene, AFailedStartIsLoggedAndRecordedAsTheAnalyticsEventOnceAnalyticsIsSetUp)
{
    LogCapture log;
    // the notification service fails before the push service has answered its check
    startApp(QDBusConnection::connectToBus(s("unix:path=/nonexistent/bus"), s("none")));
    EXPECT_FALSE(g().NotificheInit);
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const QString &l) {
        return l.startsWith(s("Notification service failed to start: no D-Bus"));
    }));
    const QStringList lines = analytics->lines();
    // The first three lines are the analytics setup and the fourth is the event, so the failure,
    // which happened earlier, was kept until the setup was done. The count stops the test first,
    // because the checks below index into the list.
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].contains(s("\"collection\":true")));
    EXPECT_TRUE(lines[1].contains(s("\"minimumSessionDuration\":10")));
    EXPECT_TRUE(lines[2].contains(s("\"sessionTimeout\":1800")));
    EXPECT_TRUE(lines[3].contains(s("\"event\":\"my_Errore_Init_Notifiche\"")))
        << lines[3].toStdString();
    QDBusConnection::disconnectFromBus(s("none"));
}

TEST_F(TapScene, TheSettingsPageCannotOpenHereAndTheFailureGoesToTheCrashLog)
{
    startApp(bus.connect(s("app")));
    LogCapture log;
    ASSERT_TRUE(run->engine().scenes().invoke(s("ApreImpostazioniNotifica")));
    const QString expected = s("std::runtime_error: No Activity found to handle Intent { "
                               "act=android.settings.APPLICATION_DETAILS_SETTINGS "
                               "cat=[android.intent.category.DEFAULT] dat=package:it.boravia.quiz "
                               "flg=0x10000000 }");
    EXPECT_TRUE(log.contains(expected)) << log.lines().join(QLatin1Char('\n')).toStdString();
    const QStringList lines = crash->lines();
    // One failure leaves two lines in order, a fixed log text and then the exception with its full
    // message, the same text that the application log shows.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(s(" log: Eccezione Catturata con Try / Catch")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(s(" exception: ") + expected)) << lines[1].toStdString();
    // A box for a tapped notification takes about a second to appear, so the check comes after
    // some frames have run and not right after the call.
    run->advance(1);
    EXPECT_FALSE(run->find(s("MessageBox")).isActive()) << "nothing is shown to the user";
}
