// Over TLS the server ends a connection with its close_notify, so a client can tell the end of
// an answer from a cut: after an answer with "Connection: close", after a refusal, when a
// kept-alive connection stays idle, and when the client says goodbye first.
#include "ServerProcess.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A plain OpenSSL client that trusts one certificate, on a blocking socket with a read limit.
class TlsClient {
public:
    // CloseNotify is an orderly TLS end, TimedOut means the receive limit ran out with the
    // connection still open, and Cut takes in every other way a read can fail.
    enum class End { CloseNotify, Cut, TimedOut };

    // A failed connect or handshake does not throw: ready stays false, and after a failed connect
    // ssl is still null. Callers must check connected() before any other method.
    TlsClient(int port, const QString &caFile)
        : context(SSL_CTX_new(TLS_client_method()))
    {
        SSL_CTX_load_verify_locations(context, QFile::encodeName(caFile).constData(), nullptr);
        // With peer verification on, a certificate that does not chain to caFile fails the
        // handshake, so a true connected() also means the certificate was accepted.
        SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            return;
        ssl = SSL_new(context);
        SSL_set_fd(ssl, fd);
        // Ties the certificate to the address as well. It has to be set before SSL_connect,
        // because the check is part of the handshake.
        SSL_set1_host(ssl, "127.0.0.1");
        ready = SSL_connect(ssl) == 1;
    }
    ~TlsClient()
    {
        if (ssl)
            SSL_free(ssl);
        // SSL_set_fd does not hand over ownership of the socket, so SSL_free leaves it open and it
        // needs its own close.
        if (fd >= 0)
            ::close(fd);
        SSL_CTX_free(context);
    }
    // A copy would free the same context and session and close the same descriptor a second time.
    TlsClient(const TlsClient &) = delete;
    TlsClient &operator=(const TlsClient &) = delete;

    bool connected() const { return ready; }

    bool send(const std::string &bytes)
    {
        // Partial writes are off by default in OpenSSL, so a successful SSL_write reports the full
        // length and anything else is a failure.
        return SSL_write(ssl, bytes.data(), int(bytes.size())) == int(bytes.size());
    }

    struct Read {
        std::string bytes;
        End end = End::TimedOut;
        // Counted from the call to readToEnd, not from the connection or the request.
        double seconds = 0;
    };
    // Reads until the connection ends, or `limit` seconds of silence.
    Read readToEnd(int limit)
    {
        // The limit applies to each receive, not to the whole call: with 10, data arriving after 9
        // s starts a new wait of 10 s.
        timeval wait { limit, 0 };
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        Read read;
        const auto start = Clock::now();
        char chunk[4096];
        for (;;) {
            const int got = SSL_read(ssl, chunk, sizeof chunk);
            if (got > 0) {
                read.bytes.append(chunk, size_t(got));
                continue;
            }
            // Must directly follow SSL_read, since it also looks at the thread's error queue. On
            // this blocking socket an expired receive limit surfaces as SSL_ERROR_WANT_READ.
            const int error = SSL_get_error(ssl, got);
            read.end = error == SSL_ERROR_ZERO_RETURN ? End::CloseNotify
                : error == SSL_ERROR_WANT_READ        ? End::TimedOut
                                                      : End::Cut;
            break;
        }
        read.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // The error queue belongs to the thread, not the connection; an entry left here could
        // distort SSL_get_error for the next client.
        ERR_clear_error();
        return read;
    }

    // Sends our close_notify (the server may still send before its own).
    bool sayGoodbye() { return SSL_shutdown(ssl) >= 0; }

private:
    SSL_CTX *context = nullptr;
    SSL *ssl = nullptr;
    int fd = -1;
    bool ready = false;
};

const char *name(TlsClient::End end)
{
    switch (end) {
    case TlsClient::End::CloseNotify:
        return "close_notify";
    case TlsClient::End::Cut:
        return "cut without close_notify";
    case TlsClient::End::TimedOut:
        return "still open";
    }
    return "?";
}

class TlsClose : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The certificate has to exist first because the server takes it in its constructor. A
        // fatal failure here keeps the test body from running.
        const std::optional<ServerProcess::Tls> made = fixture::makeCertificate(tls.path());
        ASSERT_TRUE(made);
        server = std::make_unique<ServerProcess>(data.path(), fixture::contentDir(), made,
                                                 readTimeout);
        ASSERT_GT(server->port(), 0);
    }
    QString pem() const { return tls.filePath(QStringLiteral("boravia-local.pem")); }

    static constexpr int readTimeout = 1;
    // Both directories are declared before server, so they are destroyed after it and outlive the
    // process that uses them.
    QTemporaryDir tls;
    QTemporaryDir data;
    std::unique_ptr<ServerProcess> server;
};

TEST_F(TlsClose, TheServerEndsEveryConnectionWithItsCloseNotify)
{
    const struct {
        const char *what;
        std::string request;
        const char *status;
    } cases[] = {
        { "an answer with Connection: close",
          "GET /probe.html HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
          "HTTP/1.1 200" },
        { "a refusal", "NOT A REQUEST\r\n\r\n", "HTTP/1.1 400" },
        { "a kept-alive connection left idle",
          "GET /probe.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 200" },
    };
    for (const auto &c : cases) {
        TlsClient client(server->port(), pem());
        ASSERT_TRUE(client.connected()) << c.what;
        ASSERT_TRUE(client.send(c.request)) << c.what;
        // The 10 s limit is well above the 3 s bound checked below, so a connection the server
        // never ends is reported as still open instead of hanging the test.
        const TlsClient::Read read = client.readToEnd(10);
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        EXPECT_EQ(read.bytes.rfind(c.status, 0), 0u) << c.what << ": " << read.bytes;
        EXPECT_EQ(read.end, TlsClient::End::CloseNotify) << c.what << ": " << name(read.end);
        EXPECT_LT(read.seconds, readTimeout + 2) << c.what;
    }
}

TEST_F(TlsClose, AClientsGoodbyeIsAnswered)
{
    TlsClient client(server->port(), pem());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send("GET /probe.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    // SSL_shutdown closes only our sending direction and returns 0 while the server's close_notify
    // is outstanding, so the answer can still be read afterwards.
    ASSERT_TRUE(client.sayGoodbye());
    const TlsClient::Read read = client.readToEnd(10);
    EXPECT_EQ(read.bytes.rfind("HTTP/1.1 200", 0), 0u) << read.bytes;
    EXPECT_EQ(read.end, TlsClient::End::CloseNotify) << name(read.end);
    EXPECT_LT(read.seconds, 2);
}

} // namespace
