// The deployment: the real nginx, configured from deploy/nginx, terminating TLS in front of two
// real boravia-server processes on loopback.
#include "ServerProcess.h"
#include "SlowClients.h"
#include "wire/Encoding.h"
#include "wire/Form.h"
#include "wire/Records.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <pwd.h>

namespace {

// Runs nginx with a rendered configuration in front of two server processes that share one data
// folder, and checks what the pair does together: TLS, limits, pictures, the loss of a process,
// slow clients and held polls. SetUp has a strict order: certificate, then both servers, then
// nginx, which needs the certificate and the servers' ports. Requests go to the TLS port through
// https(), or to the plain port for the slow clients. Messages and reports are written or read by
// fixture::admin in the shared folder, so they do not depend on which process took a request.
const char *const formType = "application/x-www-form-urlencoded";

// A port that was free a moment ago, for nginx to listen on.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at 0, which makes the system choose a free one at bind; getsockname then
    // tells which. Nothing holds the port after the close.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

double largest(const std::vector<double> &values)
{
    // An empty list gives -1, which passes any upper bound, so callers must check separately that
    // there was something to measure.
    return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

// Looks the name up by user id rather than in the environment, and falls back to root when the id
// has no entry.
QString userName()
{
    const passwd *entry = getpwuid(getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QStringLiteral("root");
}

// nginx in the foreground with its own prefix in a temporary folder.
class NginxProcess {
public:
    // Renders the configuration, has nginx check it, and only then starts nginx. A failed step
    // records a test failure and returns, leaving the process not running. ADD_FAILURE is used
    // because the ASSERT macros can't return from a constructor.
    NginxProcess(const QString &prefix, const QStringList &renderArgs)
        : prefix(prefix)
    {
        const auto rendered = fixture::run(
            QStringLiteral("bash"),
            QStringList { fixture::sourceDir() + QStringLiteral("/deploy/nginx/render.sh"), prefix }
                + renderArgs);
        if (rendered.exitCode != 0) {
            ADD_FAILURE() << "render.sh: " << rendered.err.toStdString();
            return;
        }
        // Uses the same arguments as the real start, so the check reads the same configuration and
        // the same prefix.
        const auto checked = fixture::run(QStringLiteral("nginx"), arguments() << "-t");
        if (checked.exitCode != 0) {
            ADD_FAILURE() << "nginx -t (is nginx installed? scripts/install-deps.sh): "
                          << checked.err.toStdString();
            return;
        }
        // What nginx prints goes straight to the test's own output, so no pipe has to be emptied.
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral("nginx"), arguments());
        // This only waits for the process to exist, not for its ports to open; SetUp waits for
        // those with listening().
        process.waitForStarted();
    }

    ~NginxProcess()
    {
        // Covers a constructor that gave up early as well as an nginx that has already ended.
        if (process.state() == QProcess::NotRunning)
            return;
        // Asks nginx to stop and allows it 10 s before killing it.
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
    }

    // Gives an empty string when the log can't be opened, so it can be used in a failure message
    // at any time.
    QString errorLog() const
    {
        QFile log(prefix + QStringLiteral("/logs/error.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private:
    QStringList arguments() const
    {
        // The prefix keeps relative paths inside the temporary folder, and -e sends even the
        // errors raised before the configuration is read to the log there.
        return { QStringLiteral("-p"), prefix,
                 QStringLiteral("-c"), prefix + QStringLiteral("/nginx.conf"),
                 QStringLiteral("-e"), prefix + QStringLiteral("/logs/error.log") };
    }

    QString prefix;
    QProcess process;
};

// Waits until a port accepts connections.
bool listening(int port)
{
    // Up to 100 attempts with 50 ms between them, so about 5 s before it gives up.
    for (int i = 0; i < 100; ++i) {
        const int fd = slowclients::connectLoopback(port, true);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

class Nginx : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One test holds 1,000 client connections open at once. The limit is raised before
        // anything is started because child processes inherit it.
        ASSERT_GE(slowclients::raiseFileLimit(), 2100u);
        const auto made = fixture::run(
            QStringLiteral("bash"),
            { fixture::sourceDir() + QStringLiteral("/scripts/make-cert.sh"), tls.path() });
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        // One after the other: each rebuilds the shared content database as it starts.
        first = std::make_unique<ServerProcess>(data.path());
        second = std::make_unique<ServerProcess>(data.path());
        // The ports are written into nginx's configuration below, so both must be known by now.
        ASSERT_GT(first->port(), 0);
        ASSERT_GT(second->port(), 0);
        // The temporary folder is private to us; nginx's workers run as the same user.
        nginx = std::make_unique<NginxProcess>(
            prefix.path(),
            QStringList {
                QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(httpsPort),
                QStringLiteral("--plain-listen"), QStringLiteral("127.0.0.1:%1").arg(plainPort),
                QStringLiteral("--cert"), tls.filePath(QStringLiteral("boravia-local.pem")),
                QStringLiteral("--key"), tls.filePath(QStringLiteral("boravia-local.key")),
                QStringLiteral("--content"), fixture::contentDir(), QStringLiteral("--upstream"),
                QStringLiteral("127.0.0.1:%1").arg(first->port()), QStringLiteral("--upstream"),
                QStringLiteral("127.0.0.1:%1").arg(second->port()), QStringLiteral("--user"),
                userName() });
        // If nginx did not come up, its error log is printed as the reason.
        ASSERT_TRUE(listening(httpsPort)) << nginx->errorLog().toStdString();
        ASSERT_TRUE(listening(plainPort));
    }

    // Gives a new client, with its own connection, on each call. The generated certificate serves
    // as its own authority, so verification stays on and the host name has to be localhost.
    std::unique_ptr<httplib::SSLClient> https() const
    {
        auto client = std::make_unique<httplib::SSLClient>("localhost", httpsPort);
        client->set_ca_cert_path(tls.filePath(QStringLiteral("boravia-local.pem")).toStdString());
        client->enable_server_certificate_verification(true);
        // Longer than the 20 s for which a poll may be held, so the client doesn't give up first.
        client->set_read_timeout(30, 0);
        return client;
    }

    // Members are destroyed in reverse order: nginx stops first, then the servers, and the folders
    // they use are removed last.
    QTemporaryDir tls;
    QTemporaryDir data;
    QTemporaryDir prefix;
    int httpsPort = freePort();
    int plainPort = freePort();
    // Empty until SetUp, since the processes may start only after the file limit and the
    // certificate are in place.
    std::unique_ptr<ServerProcess> first;
    std::unique_ptr<ServerProcess> second;
    std::unique_ptr<NginxProcess> nginx;
};

} // namespace

TEST_F(Nginx, EveryExchangeGoesThroughTheProxyOverTls)
{
    const auto client = https();
    const auto config = client->Get("/APP_BORAVIA/BORAVIA_MED.XML");
    // Prints the client's error, which tells a failed certificate check from a refused connection.
    ASSERT_TRUE(config) << httplib::to_string(config.error());
    EXPECT_EQ(config->status, 200);
    EXPECT_NE(config->body.find("<ItemCollection>"), std::string::npos);

    const auto download = client->Post(
        "/APP_BORAVIA/scarica-batteria-boravia.php",
        wire::encodeForm({ { QStringLiteral("password"), QString::fromUtf8(fixture::password()) },
                           { QStringLiteral("concorso"), QStringLiteral("1011") },
                           { QStringLiteral("materia"), QString() } })
            .toStdString(),
        formType);
    ASSERT_TRUE(download);
    const auto text = wire::decodeUtf7(QByteArray::fromStdString(download->body));
    ASSERT_TRUE(text);
    // The UTF-7 battery must pass through the proxy unchanged: 1011 has five questions.
    EXPECT_EQ(wire::recordCount(wire::splitRecords(*text)[0]), 5);

    // 1,400 letters at 6 bytes each come to 8,400 bytes of form body.
    const QString accented = QString(1400, QChar(0x00E8));
    const auto report = client->Post(
        "/APP_BORAVIA/invio-errore-Boravia741.php",
        wire::encodeForm({ { QStringLiteral("messaggio_da_passare"), accented } }).toStdString(),
        formType);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->body, "OK");
    const auto listed = fixture::admin(data.path(), { QStringLiteral("reports") });
    // The tab before and the newline after show that the last column is this message in full.
    EXPECT_TRUE(listed.out.endsWith(QLatin1Char('\t') + accented + QLatin1Char('\n')));

    // and nginx's own limits come first: a body over 64 KiB, an endless header
    const auto big = client->Post("/APP_BORAVIA/invio-errore-Boravia741.php",
                                  "messaggio_da_passare=" + std::string(100000, 'a'), formType);
    // The body is 100,021 bytes, and the client must still receive an answer rather than just a
    // broken connection.
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
    const auto header = client->Get("/probe.html", { { "X-Lungo", std::string(20000, 'x') } });
    ASSERT_TRUE(header);
    // The status shows who refused: nginx answers 400 to a header that is too large, where the
    // server itself answers 431.
    EXPECT_EQ(header->status, 400);
    EXPECT_EQ(client->Get("/APP_BORAVIA/nulla.php")->status, 404) << "from boravia-server";
}

TEST_F(Nginx, PicturesAreNginxsOwnAndGetsSurviveALostProcess)
{
    QFile file(fixture::contentDir() + QStringLiteral("/img2059995/2060001.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto client = https();

    // Nothing of the content folder but the pictures, by the folder rule.
    for (const char *path : { "/APP_BORAVIA/img/2060001.png", "/APP_BORAVIA/img/../catalogue.json",
                              "/APP_BORAVIA/img/%2e%2e/catalogue.json", "/APP_BORAVIA/img/" }) {
        // Exactly 404 is expected for each of these, including the folder itself and the picture
        // in the wrong folder.
        const auto refused = client->Get(path);
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->status, 404) << path;
    }

    // when one server process is gone, the GETs go to the other
    first->kill();
    // A single GET might happen to reach the process that is still running; several in a row make
    // it likely that the lost one is tried too.
    for (int i = 0; i < 4; ++i) {
        const auto probe = client->Get("/probe.html");
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->status, 200);
    }

    // and with both gone the pictures are still served, by nginx itself
    second->kill();
    // With no process left nginx can only answer 502. This also proves that the picture fetched
    // next can't come from a server.
    EXPECT_EQ(client->Get("/probe.html")->status, 502);
    const auto picture = client->Get("/APP_BORAVIA/img2059995/2060001.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(QByteArray::fromStdString(picture->body), file.readAll());
}

TEST_F(Nginx, HundredsOfSlowAndSilentClientsDoNotDelayOthers)
{
    // given 500 clients trickling a header and 500 silent ones at the proxy
    slowclients::SlowClients hostile(plainPort, 500, 500);
    // A client that failed to connect would make the load lighter than the test claims.
    ASSERT_EQ(hostile.connectFailures(), 0);

    // then a normal client's request keeps being answered by a server within 1 s
    int failed = 0;
    int answered = 0;
    // Runs 1 s past the 5 s header timeout, so the closing of the hostile clients falls within the
    // measured time.
    const auto until = slowclients::Clock::now() + std::chrono::seconds(6);
    while (slowclients::Clock::now() < until) {
        if (slowclients::timedGet(plainPort, "/probe.html", 1.0))
            ++answered;
        else
            ++failed;
        // With this pause there are at most about 60 requests in the 6 s. The 30 required below
        // allow 200 ms a round, or about 100 ms for the answer itself.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(failed, 0);
    EXPECT_GE(answered, 30);

    // and nginx closed every hostile client at its header timeout (5 s)
    const auto slow = hostile.closedAfter(slowclients::SlowClients::Slow);
    const auto silent = hostile.closedAfter(slowclients::SlowClients::Silent);
    // All clients must be closed, for largest() returns -1 on an empty list and would pass the
    // time checks with nobody disconnected.
    EXPECT_EQ(hostile.open(slowclients::SlowClients::Slow), 0);
    EXPECT_EQ(hostile.open(slowclients::SlowClients::Silent), 0);
    // The trickling clients have the same bound as the silent ones: sending a few more bytes must
    // not extend the time allowed for the header.
    EXPECT_LE(largest(slow), 6.0);
    EXPECT_LE(largest(silent), 6.0);
}

TEST_F(Nginx, HeldPollsOnBothProcessesAreWokenByOneMessage)
{
    // given two applications, whose polls nginx spreads over both processes
    const QString tokens[]
        = { QStringLiteral("token-dietro-nginx-0001"), QStringLiteral("token-dietro-nginx-0002") };
    // Both tokens are registered before either poll starts.
    for (const QString &token : tokens)
        ASSERT_EQ(https()
                      ->Post("/push/register",
                             wire::encodeForm({ { QStringLiteral("token"), token } }).toStdString(),
                             formType)
                      ->status,
                  200);
    // Sized before the threads start, so each thread writes to its own element, the vector never
    // moves, and no lock is needed.
    std::vector<std::string> answers(2);
    std::vector<std::thread> polls;
    // The index is captured by value because the loop changes it while the threads run. Each
    // thread makes its own client, so the two polls are held on separate connections.
    for (int i = 0; i < 2; ++i)
        polls.emplace_back([&, i] {
            const auto answer = https()->Post(
                "/push/poll",
                wire::encodeForm({ { QStringLiteral("token"), tokens[i] },
                                   { QStringLiteral("after"), QStringLiteral("0") },
                                   { QStringLiteral("wait"), QStringLiteral("20") } })
                    .toStdString(),
                formType);
            // On failure the error text takes the place of the answer, so the check at the end
            // prints it.
            answers[size_t(i)] = answer ? answer->body : httplib::to_string(answer.error());
        });
    // Gives both polls time to arrive and be held. A poll that came after the message was stored
    // could be answered at once and would show nothing about waking.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // when the maker stores one message in the data folder both processes share
    const auto stored = fixture::admin(
        data.path(),
        { QStringLiteral("push"), QStringLiteral("--titolo"), QStringLiteral("Per tutti") });
    ASSERT_EQ(stored.exitCode, 0);
    // The answers may be read only after both threads have finished.
    for (std::thread &t : polls)
        t.join();

    // then each poll has it
    for (const std::string &answer : answers)
        EXPECT_NE(answer.find("\"titolo\":\"Per tutti\""), std::string::npos) << answer;
}
