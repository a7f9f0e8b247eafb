#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>

// Paths of the test set-up: the real server binary and the fixture content.
namespace fixture {

inline QString sourceDir()
{
    return QString::fromLocal8Bit(qgetenv("BORAVIA_SOURCE_DIR"));
}
inline QString binDir()
{
    return QString::fromLocal8Bit(qgetenv("BORAVIA_BIN_DIR"));
}
inline QString contentDir()
{
    return sourceDir() + QStringLiteral("/tests/server/fixture/content");
}
inline QString configFile()
{
    return sourceDir() + QStringLiteral("/tests/server/fixture/boravia-test.ini");
}
inline const char *password()
{
    return "parola-di-prova+&=";
} // as in boravia-test.ini

// Runs a command to its end; returns its exit code, stdout and stderr.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};
inline Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

inline Run admin(const QString &dataDir, const QStringList &command)
{
    return run(binDir() + QStringLiteral("/boravia-server"),
               QStringList { QStringLiteral("admin"), QStringLiteral("--data"), dataDir }
                   + command);
}

} // namespace fixture

// The real boravia-server on a free loopback port (it binds port 0 and prints the port).
class ServerProcess {
public:
    struct Tls {
        QString cert;
        QString key;
    };

    ServerProcess(const QString &dataDir, const QString &contentDir = fixture::contentDir(),
                  std::optional<Tls> tls = std::nullopt, int readTimeoutSeconds = 5,
                  const QStringList &moreArgs = {})
    {
        QStringList args { QStringLiteral("--content"),      contentDir,
                           QStringLiteral("--data"),         dataDir,
                           QStringLiteral("--listen"),       QStringLiteral("127.0.0.1:0"),
                           QStringLiteral("--config"),       fixture::configFile(),
                           QStringLiteral("--read-timeout"), QString::number(readTimeoutSeconds) };
        args += moreArgs;
        if (tls)
            args << QStringLiteral("--cert") << tls->cert << QStringLiteral("--key") << tls->key;
        else
            args << QStringLiteral("--http");
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(fixture::binDir() + QStringLiteral("/boravia-server"), args);
        static const QRegularExpression listening(
            QStringLiteral("listening on \\w+://[^:]+:(\\d+)"));
        QByteArray out;
        while (process.waitForReadyRead(60000)) {
            out += process.readAllStandardOutput();
            const auto match = listening.match(QString::fromUtf8(out));
            if (match.hasMatch()) {
                serverPort = match.captured(1).toInt();
                return;
            }
        }
        ADD_FAILURE() << "the server did not start: " << out.toStdString();
    }

    ~ServerProcess() { stop(); }

    int port() const { return serverPort; }
    bool running() const { return process.state() == QProcess::Running; }

    // SIGTERM, as a service manager stops it; true when it ended with code 0.
    bool stop()
    {
        if (process.state() == QProcess::NotRunning)
            return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        process.terminate();
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    // SIGKILL: no chance to flush anything.
    void kill()
    {
        process.kill();
        process.waitForFinished(30000);
    }

    std::unique_ptr<httplib::Client> client() const
    {
        auto c = std::make_unique<httplib::Client>("127.0.0.1", serverPort);
        c->set_read_timeout(30, 0);
        return c;
    }

private:
    QProcess process;
    int serverPort = 0;
};

namespace fixture {

// The certificate and key that the project's own script makes in a folder, as ./scripts/run.sh
// does for the bundled server; nothing (and a failure of the test) when the script fails.
inline std::optional<ServerProcess::Tls> makeCertificate(const QString &folder)
{
    const Run made = run(QStringLiteral("bash"),
                         { sourceDir() + QStringLiteral("/scripts/make-cert.sh"), folder });
    if (made.exitCode != 0) {
        ADD_FAILURE() << "make-cert.sh failed: " << made.err.toStdString();
        return std::nullopt;
    }
    return ServerProcess::Tls { folder + QStringLiteral("/boravia-local.pem"),
                                folder + QStringLiteral("/boravia-local.key") };
}

} // namespace fixture
