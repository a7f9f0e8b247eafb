// The application's end of the push channel against the real server on loopback: the
// prerequisites, the token, a message within a second of being stored, and restarts of either
// side that lose and repeat nothing.
#include "CoreFixture.h"
#include "LogCapture.h"
#include "ServerProcess.h"
#include "Waiting.h"
#include "core/Preferences.h"
#include "notifications/LongPollPush.h"

#include <QRegularExpression>
#include <algorithm>

using notifications::LongPollPush;
using notifications::PushChannelSettings;
using notifications::PushService;

namespace {

// Holds what outlives a single server process or application start: the data folder, the last
// token and the messages that arrived. The folder is declared before the server, so the server
// object is destroyed first and the folder removed after it.
class Channel : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        startServer();
    }

    void startServer(int port = 0)
    {
        // The old server has to be gone before the new one is made; otherwise both would use the
        // same data folder, and a restart on the same port would find it taken. Port 0 lets the
        // system pick a free one.
        server.reset();
        server = std::make_unique<ServerProcess>(
            serverData.path(), fixture::contentDir(), std::nullopt, 5,
            QStringList { QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(port) });
    }

    PushChannelSettings settings() const
    {
        PushChannelSettings s;
        // The port is read at the time of the call, so settings made before a restart on another
        // port would point at the old address.
        s.url = QUrl(QStringLiteral("http://127.0.0.1:%1/push").arg(server->port()));
        s.waitSeconds = 20;
        // Short retry delays let the outage tests see several attempts within their time limit.
        s.firstRetryMs = 100;
        s.longestRetryMs = 400;
        return s;
    }

    // A push service (an application start) that has checked its prerequisites and listens.
    std::unique_ptr<LongPollPush> listening()
    {
        auto push = std::make_unique<LongPollPush>(settings());
        std::optional<PushService::Status> status;
        push->checkPrerequisites([&](const PushService::Status &s) { status = s; });
        EXPECT_TRUE(waitFor([&] { return status.has_value(); }));
        EXPECT_TRUE(status && status->met) << (status ? status->text.toStdString() : "");
        push->listen([this](const QString &t) { token = t; },
                     [this](const wire::PushMessage &m) { arrived.append(m); });
        // Returning only once a poll is open means that a message stored next meets a waiting
        // request, which the latency test depends on.
        EXPECT_TRUE(waitFor([&] { return push->polling(); }));
        return push;
    }

    qint64 store(const QString &title)
    {
        // The admin command works on the data folder and not through the server's port, so a
        // message can be stored while the server is down.
        const fixture::Run run = fixture::admin(
            serverData.path(), { QStringLiteral("push"), QStringLiteral("--titolo"), title });
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The message number is the third word of the command's output, as section counts from 0.
        return run.out.section(QLatin1Char(' '), 2, 2).toLongLong();
    }

    QStringList titles() const
    {
        QStringList list;
        for (const wire::PushMessage &m : arrived)
            list << wire::formValue(m.data, QStringLiteral("titolo"));
        return list;
    }

    QTemporaryDir serverData;
    std::unique_ptr<ServerProcess> server;
    QString token;
    QList<wire::PushMessage> arrived;
};

} // namespace

TEST_F(Channel, ThePrerequisitesAreAChannelConfiguredAndReachable)
{
    // An empty address, a scheme other than http and an address without a host count as not
    // configured. A well-formed address that gives no usable answer is unreachable, and that
    // includes a wrong path on the running server.
    const struct {
        QString url;
        bool met;
        const char *says;
    } cases[] = {
        { QString(), false, "not configured" },
        { QStringLiteral("ftp://127.0.0.1/push"), false, "not configured" },
        { QStringLiteral("/push"), false, "not configured" },
        { QStringLiteral("http://127.0.0.1:9/push"), false, "unreachable" }, // nothing listens
        { QStringLiteral("http://127.0.0.1:%1/altro").arg(server->port()), false, "unreachable" },
        { QStringLiteral("http://127.0.0.1:%1/push").arg(server->port()), true, "ready" },
    };
    for (const auto &c : cases) {
        PushChannelSettings s = settings();
        s.url = QUrl(c.url);
        LongPollPush push(s);
        std::optional<PushService::Status> status;
        push.checkPrerequisites([&](const PushService::Status &given) { status = given; });
        ASSERT_TRUE(waitFor([&] { return status.has_value(); })) << c.url.toStdString();
        EXPECT_EQ(status->met, c.met) << c.url.toStdString();
        EXPECT_TRUE(status->text.contains(QLatin1String(c.says))) << status->text.toStdString();
    }
}

TEST_F(Channel, TheTokenIsMadeAtTheFirstStartAndKept)
{
    const QString first = LongPollPush(settings()).token();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(first).hasMatch())
        << first.toStdString();
    EXPECT_EQ(core::Preferenze::getString(core::Pref::TokenPushMessage), first);
    // A new object in the same data folder has to find the stored token instead of making another.
    EXPECT_EQ(LongPollPush(settings()).token(), first);

    // another installation
    QTemporaryDir other;
    // The preferences follow the data folder, so an empty folder has no token yet and a different
    // one is made.
    engine::DataFolder::setPath(other.path());
    EXPECT_NE(LongPollPush(settings()).token(), first);
}

TEST_F(Channel, AMessageArrivesWithinASecondOfBeingStored)
{
    const auto push = listening();
    EXPECT_EQ(token, push->token());
    std::vector<double> latencies;
    for (int i = 1; i <= 5; ++i) {
        const qsizetype before = arrived.size();
        store(QStringLiteral("Messaggio %1").arg(i));
        // The clock starts after the admin command has returned, so the time to launch that
        // process is not part of the latency.
        QElapsedTimer sinceStored;
        sinceStored.start();
        ASSERT_TRUE(waitFor([&] { return arrived.size() > before; }, 5000)) << i;
        latencies.push_back(sinceStored.nsecsElapsed() / 1e6);
        EXPECT_LT(latencies.back(), 1000) << i;
        push->handled(arrived.last().id);
    }
    std::sort(latencies.begin(), latencies.end());
    // With five sorted samples, index 5 / 2 = 2 is the third, the median.
    RecordProperty("median_latency_ms", std::to_string(latencies[latencies.size() / 2]));
    std::printf("delivery after the admin command returned: median %.1f ms, max %.1f ms\n",
                latencies[latencies.size() / 2], latencies.back());
    EXPECT_EQ(titles().size(), 5);
}

TEST_F(Channel, AServerRestartLosesAndRepeatsNothing)
{
    const auto push = listening();
    store(QStringLiteral("Uno"));
    ASSERT_TRUE(waitFor([&] { return arrived.size() == 1; }));

    // the server goes; a message is stored while it is down
    const int port = server->port();
    // Capturing starts before the server stops, so the log holds both the retry lines and the line
    // about the return.
    LogCapture log;
    ASSERT_TRUE(server->stop());
    ASSERT_TRUE(waitFor([&] { return push->failures() >= 2; })) << "it keeps trying";
    // The bound is the longest delay of 400 ms plus a fifth, 480, and one more for rounding.
    EXPECT_LE(push->pendingRetryMs(), 400 * 1.2 + 1);
    store(QStringLiteral("Due"));

    // when it comes back on its address
    startServer(port);
    // The running push service keeps the address it was built with, so it can only find a server
    // that returns on the same port.
    ASSERT_EQ(server->port(), port);
    ASSERT_TRUE(waitFor([&] { return arrived.size() >= 2 && push->polling(); }));
    store(QStringLiteral("Tre"));
    ASSERT_TRUE(waitFor([&] { return arrived.size() >= 3; }));
    // A condition that never holds keeps the event loop running for the full 300 ms, long enough
    // for a repeated message to show up.
    waitFor([] { return false; }, 300); // nothing more comes

    EXPECT_EQ(
        titles(),
        (QStringList { QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre") }));
    EXPECT_EQ(push->failures(), 0);
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const QString &l) {
        return l.startsWith(QStringLiteral("Push channel: "))
            && l.contains(QStringLiteral("trying again in"));
    }));
    EXPECT_TRUE(log.contains(QStringLiteral("Push channel back")));
}

TEST_F(Channel, AnApplicationRestartRepeatsOnlyWhatItHadNotHandled)
{
    auto push = listening();
    store(QStringLiteral("Mostrato"));
    store(QStringLiteral("In attesa"));
    ASSERT_TRUE(waitFor([&] { return arrived.size() == 2; }));
    // Only the first message is reported as handled. Having arrived is not enough, so the second
    // has to come again after the restart.
    push->handled(arrived[0].id); // the second is still waiting for the main screen

    // the application ends, a message comes meanwhile, and it starts again
    push.reset();
    store(QStringLiteral("Dopo"));
    // Cleared so that the count of 2 below covers only what the new start receives: the unhandled
    // message, then the one stored in between.
    arrived.clear();
    push = listening();
    ASSERT_TRUE(waitFor([&] { return arrived.size() == 2; }));
    waitFor([] { return false; }, 300);
    EXPECT_EQ(titles(), (QStringList { QStringLiteral("In attesa"), QStringLiteral("Dopo") }));
    for (const wire::PushMessage &m : std::as_const(arrived))
        push->handled(m.id);

    push.reset();
    arrived.clear();
    push = listening();
    // Everything has been handled by now, so half a second of listening must bring nothing.
    waitFor([] { return false; }, 500);
    EXPECT_TRUE(arrived.isEmpty());
}

TEST_F(Channel, AServerThatLostItsDataIsJoinedAgain)
{
    auto push = listening();
    store(QStringLiteral("Vecchio"));
    ASSERT_TRUE(waitFor([&] { return arrived.size() == 1; }));
    push->handled(arrived[0].id);

    // the server starts again on an empty data folder, where message numbers begin anew, and a
    // message is stored before the application is back
    const int port = server->port();
    server.reset();
    ASSERT_TRUE(waitFor([&] { return push->failures() >= 1; }));
    serverData.remove();
    // Removing the temporary directory deletes the folder itself, so it has to be made again at
    // the same path before the server starts on it.
    ASSERT_TRUE(QDir().mkpath(serverData.path()));
    startServer(port);
    store(QStringLiteral("Nuovo"));
    ASSERT_TRUE(waitFor([&] { return arrived.size() == 2; }));
    EXPECT_EQ(titles().last(), QStringLiteral("Nuovo"));
    // The new message has number 1 although this client has already handled one from the old
    // numbering. A client that only asked for numbers above its last one would miss it.
    EXPECT_EQ(arrived.last().id, 1);
}
