// The server under hostile or heavy use: slow and oversized requests, many clients, a kill
// right after an "OK", and HTTPS with the local certificate.
#include "ServerProcess.h"
#include "wire/Encoding.h"
#include "wire/Form.h"
#include "wire/Records.h"

#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string errorPath = "/APP_BORAVIA/invio-errore-Boravia741.php";
const char *const formType = "application/x-www-form-urlencoded";

// Builds the body of an error report, with the text in its single field.
std::string message(const QString &text)
{
    return wire::encodeForm({ { QStringLiteral("messaggio_da_passare"), text } }).toStdString();
}

// Opens a plain socket, because an HTTP client would send only whole requests. It returns -1 if
// the connection fails; otherwise the caller owns the descriptor and must close it.
int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    // Port and address go into the structure in network byte order, hence the conversions.
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    timeval limit { 30, 0 }; // a server that never gives up would fail the test, not hang it
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return fd;
}

} // namespace

TEST(Robustness, ASlowClientIsCutOffWhileOthersAreServed)
{
    QTemporaryDir data;
    ServerProcess server(data.path(), fixture::contentDir(), std::nullopt, 1);

    // given a client that sends half a request and then nothing
    const int slow = connectTo(server.port());
    ASSERT_GE(slow, 0);
    // The empty line that ends the headers is left out, so the server has to go on waiting for the
    // rest.
    const std::string partial
        = "POST /APP_BORAVIA/invio-errore-Boravia741.php HTTP/1.1\r\nHost: x\r\n";
    ASSERT_EQ(::send(slow, partial.data(), partial.size(), 0), ssize_t(partial.size()));

    // then another client is served meanwhile
    const auto other = server.client()->Get("/probe.html");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 200);

    // and the slow one is closed once the read timeout runs out, with nothing stored
    char buffer[512];
    ssize_t got = 0;
    std::string answer;
    // Reading goes on until recv gives 0, when the server has closed the connection, or -1 on an
    // error or after the 30 s limit. Anything the server says before closing is collected, so an
    // error page is allowed but an OK is not.
    while ((got = ::recv(slow, buffer, sizeof buffer, 0)) > 0)
        answer.append(buffer, size_t(got));
    EXPECT_EQ(got, 0) << "the server closed the connection (errno " << errno << ")";
    EXPECT_EQ(answer.find("OK"), std::string::npos);
    ::close(slow);
    EXPECT_TRUE(server.running());
}

TEST(Robustness, OversizeRequestsAreRefused)
{
    QTemporaryDir data;
    ServerProcess server(data.path());
    const auto http = server.client();

    // The text alone is 100,000 bytes, which the server must refuse with an answer and not just by
    // dropping the connection.
    const auto body = http->Post(errorPath, message(QString(100000, QLatin1Char('a'))), formType);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->status, 413);
    EXPECT_NE(body->body, "OK");

    // Any status from 400 to 499 will do for an overlong header or address: what matters is that
    // the client is told the request is at fault.
    httplib::Headers headers { { "X-Molto-Lungo", std::string(20000, 'x') } };
    const auto header = http->Get("/probe.html", headers);
    ASSERT_TRUE(header);
    EXPECT_GE(header->status, 400);
    EXPECT_LT(header->status, 500);

    const auto uri = http->Get("/" + std::string(20000, 'x'));
    ASSERT_TRUE(uri);
    EXPECT_GE(uri->status, 400);
    EXPECT_LT(uri->status, 500);

    // and the server still answers, with nothing stored
    const auto after = server.client()->Post(errorPath, message(QStringLiteral("dopo")), formType);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->body, "OK");
    const auto listed = fixture::admin(data.path(), { QStringLiteral("reports") });
    // Two line breaks are the heading and the one report just sent. A stored part of the refused
    // body would add a third.
    EXPECT_EQ(listed.out.count(QLatin1Char('\n')), 2) << listed.out.toStdString();
}

// 24 threads each send 8 reports and 8 downloads, so 192 of each must succeed. Reports write to
// the data folder while downloads are being answered, which mixes both kinds of work.
TEST(Robustness, ManyClientsAtOnceLoseNothing)
{
    QTemporaryDir data;
    ServerProcess server(data.path());
    constexpr int clients = 24;
    constexpr int perClient = 8;
    // The counters are atomic because all the threads increase them.
    std::atomic<int> ok { 0 };
    std::atomic<int> downloads { 0 };
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        // The client number is copied into the thread, since the loop variable changes while the
        // thread runs. It also makes each report's text different.
        threads.emplace_back([&, c] {
            const auto http = server.client();
            for (int i = 0; i < perClient; ++i) {
                const auto posted = http->Post(
                    errorPath, message(QStringLiteral("client %1 n. %2").arg(c).arg(i)), formType);
                if (posted && posted->body == "OK")
                    ++ok;
                const auto got = http->Post(
                    "/APP_BORAVIA/scarica-batteria-boravia.php",
                    wire::encodeForm(
                        { { QStringLiteral("password"), QString::fromUtf8(fixture::password()) },
                          { QStringLiteral("concorso"), QStringLiteral("1011") },
                          { QStringLiteral("materia"), QString() } })
                        .toStdString(),
                    formType);
                // A download counts only if its text decodes and its first part holds 5 records,
                // so an error page or a truncated answer is not taken for a success.
                if (got
                    && wire::recordCount(wire::splitRecords(
                           *wire::decodeUtf7(QByteArray::fromStdString(got->body)))[0])
                        == 5)
                    ++downloads;
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(ok, clients * perClient);
    EXPECT_EQ(downloads, clients * perClient);
    const auto listed = fixture::admin(data.path(), { QStringLiteral("reports") });
    // The heading plus 192 reports make 193 lines. Fewer would mean that a report was answered
    // with OK and then lost, more that one was stored twice.
    EXPECT_EQ(listed.out.count(QLatin1Char('\n')), 1 + clients * perClient);
}

TEST(Robustness, ReportsSurviveAKillAndARestart)
{
    QTemporaryDir data;
    {
        ServerProcess first(data.path());
        // The text goes beyond ASCII on purpose. The emoji takes two UTF-16 units in a QString and
        // four bytes in UTF-8, so a wrong conversion on the way to the disk would show in the
        // listing.
        ASSERT_EQ(first.client()
                      ->Post(errorPath, message(QString::fromUtf8("prima «è» 😀")), formType)
                      ->body,
                  "OK");
        first.kill(); // right after the OK: no shutdown, no flush
    }
    {
        // The inner blocks end each server before the next one starts on the same folder.
        ServerProcess second(data.path());
        ASSERT_EQ(
            second.client()->Post(errorPath, message(QStringLiteral("seconda")), formType)->body,
            "OK");
        EXPECT_TRUE(second.stop()) << "SIGTERM ends the server cleanly";
    }
    ServerProcess third(data.path());
    const auto listed = fixture::admin(data.path(), { QStringLiteral("reports") });
    ASSERT_EQ(listed.exitCode, 0);
    // The tab before and the line break after tie the match to the whole text, so a shortened or
    // extended report would not pass.
    EXPECT_TRUE(listed.out.contains(QString::fromUtf8("\tprima «è» 😀\n")));
    EXPECT_TRUE(listed.out.contains(QStringLiteral("\tseconda\n")));
    EXPECT_TRUE(third.running());
}

TEST(Robustness, HttpsWithTheLocalCertificate)
{
    // given the certificate that the project's script makes
    QTemporaryDir tls;
    const auto made = fixture::run(
        QStringLiteral("bash"),
        { fixture::sourceDir() + QStringLiteral("/scripts/make-cert.sh"), tls.path() });
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const QString pem = tls.filePath(QStringLiteral("boravia-local.pem"));
    const QString key = tls.filePath(QStringLiteral("boravia-local.key"));
    // The second run finds the pair made by the first. It must succeed and print nothing, which is
    // how the test sees that no new pair was made.
    const auto again = fixture::run(
        QStringLiteral("bash"),
        { fixture::sourceDir() + QStringLiteral("/scripts/make-cert.sh"), tls.path() });
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, QString()) << "a valid pair is kept";

    QTemporaryDir data;
    ServerProcess server(data.path(), fixture::contentDir(), ServerProcess::Tls { pem, key });
    ASSERT_GT(server.port(), 0);

    // when a client that trusts only that certificate connects by name and by address
    for (const char *host : { "localhost", "127.0.0.1" }) {
        httplib::SSLClient https(host, server.port());
        // The certificate itself is given as the only authority to trust, so nothing has to be
        // installed on the system.
        https.set_ca_cert_path(pem.toLocal8Bit().constData());
        https.enable_server_certificate_verification(true);
        const auto response = https.Get("/APP_BORAVIA/BORAVIA_MED.XML");
        ASSERT_TRUE(response) << host << ": " << httplib::to_string(response.error());
        EXPECT_EQ(response->status, 200);
        EXPECT_NE(response->body.find("<ItemCollection>"), std::string::npos);
        const auto report = https.Post(errorPath, message(QStringLiteral("via TLS")), formType);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->body, "OK");
    }

    // then a client without it refuses the server, and plain HTTP gets no answer
    httplib::SSLClient untrusting("localhost", server.port());
    // With no authority to check against, verification must fail during the handshake, so no HTTP
    // answer is expected.
    untrusting.set_ca_cert_path("/nonexistent.pem");
    untrusting.enable_server_certificate_verification(true);
    EXPECT_FALSE(untrusting.Get("/probe.html"));
    const auto plain = server.client()->Get("/probe.html");
    // Either outcome is accepted: the connection may fail, or the server may answer with an error
    // status. Only a normal page would be wrong.
    EXPECT_TRUE(!plain || plain->status >= 400);
}

// The program is run directly and not through ServerProcess, because here it is expected to end by
// itself with an error and not to start listening.
TEST(Robustness, BadCommandLinesAndContentAreRefused)
{
    QTemporaryDir data;
    const QString server = fixture::binDir() + QStringLiteral("/boravia-server");
    // Each server row spoils one thing: the configuration is missing, neither --http nor a
    // certificate is given, the port is a word, or the content folder is the empty data folder.
    // The last row calls admin without saying what to do.
    const struct {
        const char *name;
        QStringList args;
    } cases[] = {
        { "no config",
          { QStringLiteral("--content"), fixture::contentDir(), QStringLiteral("--data"),
            data.path(), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
            QStringLiteral("--http") } },
        { "https without cert",
          { QStringLiteral("--content"), fixture::contentDir(), QStringLiteral("--data"),
            data.path(), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
            QStringLiteral("--config"), fixture::configFile() } },
        { "bad port",
          { QStringLiteral("--content"), fixture::contentDir(), QStringLiteral("--data"),
            data.path(), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:http"),
            QStringLiteral("--config"), fixture::configFile(), QStringLiteral("--http") } },
        { "bad content",
          { QStringLiteral("--content"), data.path(), QStringLiteral("--data"), data.path(),
            QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--config"),
            fixture::configFile(), QStringLiteral("--http") } },
        { "admin without command",
          { QStringLiteral("admin"), QStringLiteral("--data"), data.path() } },
    };
    for (const auto &c : cases) {
        const auto result = fixture::run(server, c.args);
        EXPECT_NE(result.exitCode, 0) << c.name;
        // A crash would also give a nonzero exit code. The program's own prefix on the error
        // output shows that it noticed the problem and reported it.
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("boravia-server: ")))
            << c.name << ": " << result.err.toStdString();
    }
}

TEST(Robustness, ServersSharingADataFolderStartTogether)
{
    // given: three servers started at the same moment on one data folder, each rebuilding the
    // content database from the project's content
    QTemporaryDir data;
    std::array<QProcess, 3> servers;
    // QProcess::start does not wait for the program to be running, so the three start almost
    // together. Port 0 lets the system choose a free port for each, so they compete only for the
    // folder.
    for (QProcess &server : servers)
        server.start(fixture::binDir() + QStringLiteral("/boravia-server"),
                     { QStringLiteral("--content"),
                       fixture::sourceDir() + QStringLiteral("/content"), QStringLiteral("--data"),
                       data.path(), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                       QStringLiteral("--config"), fixture::configFile(),
                       QStringLiteral("--http") });

    // then every one starts and serves, and only the database is left of their writing
    for (QProcess &server : servers) {
        QByteArray out;
        // The output may arrive in pieces, so it is gathered until the whole phrase is there. The
        // wait returns false after 60 s without output or when the process ends, so a server that
        // fails to start cannot hang the test.
        while (!out.contains("listening on") && server.waitForReadyRead(60000))
            out += server.readAllStandardOutput();
        EXPECT_TRUE(out.contains("listening on"))
            << out.toStdString() << server.readAllStandardError().toStdString();
    }
    for (QProcess &server : servers) {
        server.terminate();
        EXPECT_TRUE(server.waitForFinished(30000));
    }
    // The pattern also matches names that continue after .db, such as a journal or a temporary
    // copy. The folder is read after all three have ended, when the database alone must remain.
    EXPECT_EQ(QDir(data.path()).entryList({ QStringLiteral("contenuti.db*") }, QDir::Files),
              QStringList { QStringLiteral("contenuti.db") });
}
