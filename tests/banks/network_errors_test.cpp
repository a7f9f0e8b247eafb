// What the user reads when a download request fails: the network's errors of real requests on
// loopback (refused, unknown host, no answer in time, a certificate not trusted, the server's
// own errors), each as a short Italian sentence.
#include "ServerProcess.h"
#include "banks/NetworkErrors.h"
#include "engine/services/QtNetwork.h"
#include "engine/services/RequestLimits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

using banks::networkErrorText;

namespace {

// A server on loopback, plain or over TLS, whose paths fail as the tests need.
template<class Server> class Failing {
public:
    // The arguments go to the server's own constructor: none for the plain one, certificate and
    // key paths for the TLS one. The paths are registered before the thread starts listening, so
    // no request can find them missing.
    template<class... Args>
    explicit Failing(Args &&...args)
        : server(std::forward<Args>(args)...)
    {
        server.Get("/guasto",
                   [](const httplib::Request &, httplib::Response &res) { res.status = 500; });
        server.Get("/assente",
                   [](const httplib::Request &, httplib::Response &res) { res.status = 404; });
        // Holds the answer for up to 300 x 10 ms = 3 s, well past the 0.4 s that fetch allows, so
        // the client gives up first. Looking at stopping every 10 ms lets the destructor end the
        // wait early.
        server.Get("/lento", [this](const httplib::Request &, httplib::Response &res) {
            for (int i = 0; i < 300 && !stopping; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("tardi", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() acts only on a running server: a destructor that ran before listening began would
        // then wait in join without end.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Failing()
    {
        // Raised before the stop, since the listening thread ends only after its handlers have
        // returned: a /lento still sleeping would hold up join.
        stopping = true;
        server.stop();
        thread.join();
    }
    QUrl url(const char *scheme, const char *path) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(QLatin1String(scheme))
                        .arg(port)
                        .arg(QLatin1String(path)));
    }

private:
    Server server;
    // Written by the thread that destroys the object and read by a handler's thread, hence atomic.
    std::atomic<bool> stopping = false;
    std::thread thread;
    int port = 0;
};

// The failure of one request, once it has come.
engine::Request fetch(engine::Network &network, const QUrl &url)
{
    // no answer within 0.4 s is a timeout
    engine::Request reply = network.get(url, engine::RequestLimits { 400, 1 << 20 });
    // WaitForMoreEvents can block for as long as no event comes. A tick every 2 ms wakes the loop,
    // so that it looks at isDone and at the 10 s bound again.
    QTimer wake;
    wake.start(2);
    QElapsedTimer real;
    real.start();
    while (!reply.isDone() && real.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(reply.isDone()) << url.toString().toStdString();
    return reply;
}

} // namespace

TEST(NetworkErrors, EachFailureOfARealRequestReadsAsAShortItalianSentence)
{
    QTemporaryDir tls;
    ASSERT_EQ(
        fixture::run(QStringLiteral("bash"),
                     { fixture::sourceDir() + QStringLiteral("/scripts/make-cert.sh"), tls.path() })
            .exitCode,
        0);
    Failing<httplib::Server> plain;
    // The byte arrays are temporaries that live until the constructor returns, so the pointers
    // hold while the files are loaded. The script above must have written both files by then.
    Failing<httplib::SSLServer> secure(
        tls.filePath(QStringLiteral("boravia-local.pem")).toLocal8Bit().constData(),
        tls.filePath(QStringLiteral("boravia-local.key")).toLocal8Bit().constData());
    engine::QtNetwork network;

    struct Case {
        const char *what;
        QUrl url;
        const char *reads;
    };
    // The certificate case asks for /guasto too: its sentence shows that the handshake failed
    // before the path could answer 500. The refused case relies on nothing listening on port 9,
    // and .invalid is reserved as a name that does not resolve.
    const Case cases[] = {
        { "refused", QUrl(QStringLiteral("http://127.0.0.1:9/")),
          "Il server ha rifiutato la connessione" },
        { "unknown host", QUrl(QStringLiteral("http://server-inesistente.invalid/")),
          "Server non trovato: controlla la connessione" },
        { "no answer in time", plain.url("http", "/lento"), "Il server non ha risposto in tempo" },
        { "certificate not trusted", secure.url("https", "/guasto"),
          "Il certificato del server non è stato accettato" },
        { "server error", plain.url("http", "/guasto"),
          "Il server non è disponibile (codice 500)" },
        { "missing page", plain.url("http", "/assente"),
          "Il server non è disponibile (codice 404)" },
    };
    for (const Case &c : cases) {
        const engine::Request reply = fetch(network, c.url);
        ASSERT_TRUE(reply.failed()) << c.what;
        EXPECT_EQ(networkErrorText(reply.error(), reply.statusCode()), QString::fromUtf8(c.reads))
            << c.what << ": " << reply.error().toStdString();
    }
}

// Errors the engine words itself pass through unchanged, while an unknown text from the network
// gives way to a general sentence. With status 0 the server's sentence has no code in brackets,
// where 500 above gives "(codice 500)".
TEST(NetworkErrors, AnErrorOfNoKnownKindStillReadsInItalian)
{
    EXPECT_EQ(networkErrorText(engine::requestErrors::tooLarge, 0),
              engine::requestErrors::tooLarge);
    EXPECT_EQ(networkErrorText(engine::requestErrors::noRoom, 0), engine::requestErrors::noRoom);
    EXPECT_EQ(networkErrorText(QStringLiteral("Network unreachable"), 0),
              QStringLiteral("Impossibile contattare il server"));
    EXPECT_EQ(
        networkErrorText(QStringLiteral("Error transferring x - server replied: Bad Gateway"), 0),
        QStringLiteral("Il server non è disponibile"));
}
