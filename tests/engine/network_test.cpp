#include "LogCapture.h"
#include "MisbehavingServer.h"
#include "SmallVolume.h"
#include "engine/loop/Component.h"
#include "engine/loop/Scheduler.h"
#include "engine/services/QtNetwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

using namespace engine;

namespace {

// Our own little server on loopback: the paths the tests need.
class LoopbackServer {
public:
    LoopbackServer()
    {
        server.Get("/probe.html", [](const httplib::Request &, httplib::Response &res) {
            res.set_content("<html>boravia-online</html>", "text/html");
        });
        server.Post("/echo", [](const httplib::Request &req, httplib::Response &res) {
            res.set_content(req.body, "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request &, httplib::Response &res) {
            // Answers after 5 s, or never when the test ends first.
            for (int i = 0; i < 500 && !stopping; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server.Get("/big", [](const httplib::Request &, httplib::Response &res) {
            res.set_content(std::string(200000, 'x'), "application/octet-stream");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer()
    {
        stopping = true;
        server.stop();
        thread.join();
    }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
    }

private:
    httplib::Server server;
    std::atomic<bool> stopping = false;
    std::thread thread;
    int port = 0;
};

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "network-test";
    static char *argv[] = { name, nullptr };
    static QCoreApplication *app = QCoreApplication::instance() ? QCoreApplication::instance()
                                                                : new QCoreApplication(argc, argv);
    return *app;
}

// Threads of this process, as the kernel lists them, once two readings 20 ms apart agree (Qt's
// own threads leave the list a moment after Qt has waited for them).
int settledThreadCount()
{
    const auto count = [] {
        return QDir(QStringLiteral("/proc/self/task"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .size();
    };
    qsizetype last = count();
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const qsizetype now = count();
        if (now == last)
            break;
        last = now;
    }
    return int(last);
}

struct Owner : Component {
    using Component::Component;
};

// Frames of 1/60 s of virtual time until `done`; between frames the network's events are
// handled as they come (the server answers in real time), for at most a few seconds.
template<class Done> void runFrames(Scheduler &scheduler, Done done)
{
    QTimer wake;
    wake.start(2);
    QElapsedTimer real;
    real.start();
    while (!done() && real.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        scheduler.frame(1.0 / 60.0);
    }
}

} // namespace

TEST(Network, ADelayedStepAwaitsAGetAndAFormPostKeepsEveryCharacter)
{
    application();
    LoopbackServer server;
    QtNetwork network({ 5000, {} });
    Scheduler scheduler;
    Owner owner(scheduler);
    QString page, echoed, error = "unset";
    bool finished = false;
    auto step = [&]() -> Step {
        Request get = network.get(server.url("/probe.html"), RequestLimits::page());
        co_await get;
        page = get.text();
        Request post = network.postForm(server.url("/echo"),
                                        { { "messaggio_da_passare", "1 + 1 = 2 & più" } },
                                        RequestLimits::page());
        co_await post;
        echoed = wire::formValue(wire::decodeForm(post.bytes()), "messaggio_da_passare");
        error = post.error();
        finished = true;
    };
    owner.start(step());
    runFrames(scheduler, [&] { return finished; });
    EXPECT_EQ(page, "<html>boravia-online</html>");
    EXPECT_EQ(echoed, "1 + 1 = 2 & più");
    EXPECT_EQ(error, "");
}

TEST(Network, ProgressReachesOneAndFailuresCarryTheirText)
{
    application();
    LoopbackServer server;
    QtNetwork network({ 5000, {} });
    Request big = network.get(server.url("/big"), RequestLimits::page());
    Request missing = network.get(server.url("/none"), RequestLimits::page());
    Scheduler scheduler;
    runFrames(scheduler, [&] { return big.isDone() && missing.isDone(); });
    EXPECT_DOUBLE_EQ(big.progress(), 1.0);
    EXPECT_EQ(big.bytes().size(), 200000);
    EXPECT_TRUE(missing.failed());
    EXPECT_EQ(missing.statusCode(), 404);
}

TEST(Network, ABodyPastWhatMayBeHeldInMemoryGoesWholeIntoATemporaryFile)
{
    application();
    LoopbackServer server;
    QtNetwork network({ 5000, {} });
    struct Case {
        qint64 inMemory;
        bool inFile;
    } cases[] = { { 1 << 20, false }, { 200000, false }, { 64 * 1024, true }, { 0, true } };
    for (const Case &c : cases) {
        Request big = network.get(server.url("/big"), RequestLimits { 5000, 1 << 20, c.inMemory });
        Scheduler scheduler;
        runFrames(scheduler, [&] { return big.isDone(); });
        EXPECT_EQ(big.error(), "") << c.inMemory;
        EXPECT_EQ(big.body().inFile(), c.inFile) << c.inMemory;
        EXPECT_EQ(big.bytes(), QByteArray(200000, 'x')) << c.inMemory;
        EXPECT_EQ(big.body().read(199990, 100), QByteArray(10, 'x')) << c.inMemory;
    }
}

TEST(Network, ALargeBodyThatTheStorageCannotTakeFailsAsSuch)
{
    // given: temporary files on a storage with room for 16 KiB
    application();
    SmallVolume volume(64 * 1024);
    if (!volume.mounted())
        GTEST_SKIP() << volume.why().toStdString();
    volume.fill(16 * 1024);
    const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(volume.path()));
    LoopbackServer server;
    QtNetwork network({ 5000, {} });
    // when: a body of 200,000 bytes goes into a file past 8 KiB
    Request big = network.get(server.url("/big"), RequestLimits { 5000, 1 << 20, 8 * 1024 });
    Scheduler scheduler;
    runFrames(scheduler, [&] { return big.isDone(); });
    if (hadTmpdir)
        qputenv("TMPDIR", saved);
    else
        qunsetenv("TMPDIR");
    // then
    EXPECT_EQ(big.error(), "Spazio esaurito sul dispositivo");
    EXPECT_TRUE(big.bytes().isEmpty());
}

TEST(Network, ARequestWithoutProgressFailsAtItsTransferTimeout)
{
    application();
    LoopbackServer server;
    QtNetwork network({ 300, {} });
    Request slow = network.get(server.url("/slow"), RequestLimits::page());
    QElapsedTimer waited;
    waited.start();
    while (!slow.isDone() && waited.elapsed() < 4000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(slow.isDone());
    EXPECT_EQ(slow.error(), "Tempo scaduto");
    EXPECT_LT(waited.elapsed(), 3000);
}

TEST(Network, TheBlockingProbeAnswersAndGivesUpWithinItsDeadline)
{
    application();
    LoopbackServer server;
    QtNetwork network({ 5000, {} });
    const BlockingReply ok = network.blockingGet(server.url("/probe.html"));
    EXPECT_EQ(ok.status, 200);
    EXPECT_TRUE(ok.body.contains("boravia-online"));

    QElapsedTimer waited;
    waited.start();
    const BlockingReply late = network.blockingGet(server.url("/slow"), 800);
    EXPECT_LT(waited.elapsed(), 1500);
    EXPECT_EQ(late.status, 0);
    EXPECT_FALSE(late.error.isEmpty());
}

TEST(Network, NoThreadOfTheProbeOutlivesTheNetworkThatGaveUp)
{
    // given: a probe that gave up on a server that never answers, its worker told to stop
    application();
    LoopbackServer server;
    QtNetwork { { 5000, {} } }.blockingGet(server.url("/probe.html")); // the server's threads up
    const int before = settledThreadCount();
    auto network = std::make_unique<QtNetwork>(NetworkSettings { 5000, {} });
    const BlockingReply late = network->blockingGet(server.url("/slow"), 500);
    ASSERT_EQ(late.error, "Tempo scaduto");
    // when: the application quits at once
    QElapsedTimer quitting;
    quitting.start();
    network.reset();
    // then: it does not wait out the server, and the probe's threads are gone with it
    EXPECT_LT(quitting.elapsed(), 1000);
    EXPECT_EQ(settledThreadCount(), before);
}

TEST(Network, HttpsToAnUntrustedServerFailsInsteadOfBeingIgnored)
{
    application();
    LoopbackServer server; // plain HTTP: a TLS handshake with it cannot succeed
    QtNetwork network({ 2000, {} });
    QUrl url = server.url("/probe.html");
    url.setScheme("https");
    Request request = network.get(url, RequestLimits::page());
    Scheduler scheduler;
    runFrames(scheduler, [&] { return request.isDone(); });
    EXPECT_TRUE(request.failed());
    EXPECT_TRUE(request.text().isEmpty());
}

TEST(Network, AnUnreadableCaFileIsReportedAndTrustsNothingMore)
{
    application();
    LogCapture log;
    QtNetwork network({ 2000, "/nonexistent/ca.pem" });
    EXPECT_TRUE(log.contains("No certificate could be read from /nonexistent/ca.pem"));
    EXPECT_EQ(network.tlsConfiguration().caCertificates().size(),
              QSslConfiguration::defaultConfiguration().caCertificates().size());
}

struct Misbehaviour {
    const char *name;
    MisbehavingServer::Manner manner;
    int deadlineMs;
    const char *error;
    int atLeastMs; // when the request must end, in wall time from its start
    int atMostMs;
    qint64 inMemory = 1 << 20; // past this the body goes into a temporary file
};

class BoundedRequest : public ::testing::TestWithParam<Misbehaviour> { };

TEST_P(BoundedRequest, EndsAtItsDeadlineOrItsBodyCapAndIsTreatedAsFailed)
{
    // given: a server that misbehaves, and a request of a 1 MiB cap awaited by a step
    const Misbehaviour c = GetParam();
    application();
    MisbehavingServer server(c.manner);
    QtNetwork network({ 5000, {} }); // progress keeps coming: only the limits can end it
    Scheduler scheduler;
    Owner owner(scheduler);
    Request request;
    qint64 endedAfterMs = -1;
    QElapsedTimer clock;
    auto step = [&]() -> Step {
        clock.start();
        request = network.get(server.url(), RequestLimits { c.deadlineMs, 1 << 20, c.inMemory });
        co_await request;
        endedAfterMs = clock.elapsed();
    };
    // when
    owner.start(step());
    runFrames(scheduler, [&] { return endedAfterMs >= 0; });
    // then
    ASSERT_GE(endedAfterMs, 0) << c.name << ": still running";
    EXPECT_EQ(request.error(), QString::fromUtf8(c.error)) << c.name;
    EXPECT_TRUE(request.bytes().isEmpty()) << c.name;
    EXPECT_GE(endedAfterMs, c.atLeastMs) << c.name;
    EXPECT_LE(endedAfterMs, c.atMostMs) << c.name;
    // the client stopped reading and hung up: what the server sent stays near the cap
    for (int i = 0; i < 200 && !server.clientLeft(); ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(server.clientLeft()) << c.name;
    EXPECT_LT(server.bytesSent(), qint64(16) << 20) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Servers, BoundedRequest,
    ::testing::Values(
        // a byte every 0.3 s: a 1 s deadline ends it at 1 s, not at the end of the trickle
        Misbehaviour { "trickle", MisbehavingServer::Manner::Trickle, 1000, "Tempo scaduto", 950,
                       1400 },
        // never ending: cut at the cap, long before the deadline
        Misbehaviour { "endless", MisbehavingServer::Manner::Endless, 10000,
                       "Risposta troppo grande", 0, 3000 },
        // the same, its body in a file past 64 KiB: the cap counts the file too
        Misbehaviour { "endless, in a file", MisbehavingServer::Manner::Endless, 10000,
                       "Risposta troppo grande", 0, 3000, 64 * 1024 },
        // 300 MB declared: refused at its headers, before its first byte of body
        Misbehaviour { "oversized", MisbehavingServer::Manner::Oversized, 10000,
                       "Risposta troppo grande", 0, 250 }));

TEST(BoundedProbe, TheProbeIsHeldToItsDeadlineAndToAPagesWeight)
{
    application();
    QtNetwork network({ 5000, {} });
    {
        MisbehavingServer trickle(MisbehavingServer::Manner::Trickle);
        QElapsedTimer waited;
        waited.start();
        const BlockingReply late = network.blockingGet(trickle.url(), 1000);
        EXPECT_EQ(late.error, "Tempo scaduto");
        EXPECT_LT(waited.elapsed(), 1300);
    }
    {
        MisbehavingServer endless(MisbehavingServer::Manner::Endless);
        QElapsedTimer waited;
        waited.start();
        const BlockingReply big = network.blockingGet(endless.url(), 3000);
        EXPECT_EQ(big.error, "Risposta troppo grande");
        EXPECT_TRUE(big.body.isEmpty());
        EXPECT_LT(waited.elapsed(), 2000);
    }
}
