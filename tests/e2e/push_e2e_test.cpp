#include "AppProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The application as a user starts it, offscreen, against the real server over HTTPS with the
// local certificate: a message the maker stores with the admin command comes over the push
// channel, is shown on the main screen, and its link goes to the browser at OK.
TEST(BoraviaPush, AMessageFromTheAdminCommandAppearsOnTheMainScreen)
{
    // given the server over HTTPS, and the application pointed at it
    QTemporaryDir dir;
    const std::optional<ServerProcess::Tls> tls
        = fixture::makeCertificate(dir.filePath(QStringLiteral("tls")));
    ASSERT_TRUE(tls);
    const QString pem = tls->cert;
    const QString serverData = dir.filePath(QStringLiteral("server"));
    ServerProcess server(serverData, fixture::contentDir(), tls);
    ASSERT_GT(server.port(), 0);
    const QString host = QStringLiteral("localhost:") + QString::number(server.port());
    QFile config(dir.filePath(QStringLiteral("boravia.ini")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Text));
    config.write(QStringLiteral("[server]\nServerHost=%1\n"
                                "ParolaW=https://%1/APP_BORAVIA/scarica-batteria-boravia.php\n"
                                "ParolaI=https://%1/APP_BORAVIA/img\nCaFile=%2\n"
                                "[push]\nPushUrl=https://%1/push\nPushTimeout=20\n")
                     .arg(host, pem)
                     .toUtf8());
    config.close();
    const QString shot = dir.filePath(QStringLiteral("push.png"));
    const QString after = dir.filePath(QStringLiteral("after.png"));
    QFile script(dir.filePath(QStringLiteral("script.txt")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Text));
    // the main screen comes after 4.3 s; the message is stored meanwhile and shown one second
    // after it arrives
    script.write(
        QStringLiteral("wait 7\nscreenshot %1\nclick ButtonOk\nwait 1\nscreenshot %2\nquit\n")
            .arg(shot, after)
            .toUtf8());
    script.close();

    QProcess app;
    fixture::startApp(app, dir.filePath(QStringLiteral("data")), config.fileName(),
                      script.fileName());
    QByteArray errors;
    QElapsedTimer waited;
    waited.start();
    while (!errors.contains("push channel ready") && waited.elapsed() < 30000
           && app.state() != QProcess::NotRunning) {
        app.waitForReadyRead(200);
        errors += app.readAllStandardError();
    }
    ASSERT_TRUE(errors.contains("push channel ready")) << errors.toStdString();

    // when the maker sends a message
    const fixture::Run stored
        = fixture::admin(serverData,
                         { QStringLiteral("push"), QStringLiteral("--titolo"),
                           QStringLiteral("Nuovo bando"), QStringLiteral("--messaggio"),
                           QStringLiteral("È uscito il bando per 120 agenti di Polizia Locale."),
                           QStringLiteral("--link"), QStringLiteral("https://example.org/bando") });
    ASSERT_EQ(stored.exitCode, 0) << stored.err.toStdString();

    // then
    ASSERT_TRUE(app.waitForFinished(60000));
    errors += app.readAllStandardError();
    const std::string log = errors.toStdString();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << log;
    EXPECT_TRUE(errors.contains("Push message 1 received")) << log;
    // the link went to the browser service, which has no browser to open it here
    EXPECT_TRUE(errors.contains("https://example.org/bando")) << log;
    const QImage picture(shot);
    ASSERT_EQ(picture.size(), QSize(405, 720));
    EXPECT_GT(picture.pixelColor(202, 300).lightness(), 240) << "the white box in the middle";
    EXPECT_LT(QImage(after).pixelColor(202, 300).lightness(), 120) << "closed at OK";
    const QString shots = fixture::binDir() + QStringLiteral("/../screenshots");
    QDir().mkpath(shots);
    picture.save(shots + QStringLiteral("/e2e-push.png"));
}
