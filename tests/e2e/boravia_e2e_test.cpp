#include "AppProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The application as a user starts it, offscreen, against the real server on loopback: the
// start-up screen fetches the configuration document and hands over to the main screen.
TEST(Boravia, StartsAgainstTheServerAndReachesTheMainScreen)
{
    // given: the server, and a configuration that points the application at it over plain HTTP
    QTemporaryDir dir;
    ServerProcess server(dir.filePath(QStringLiteral("server")));
    ASSERT_GT(server.port(), 0);
    const QString host = QStringLiteral("127.0.0.1:") + QString::number(server.port());
    QFile config(dir.filePath(QStringLiteral("boravia.ini")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Text));
    config.write(QStringLiteral("[server]\nServerHost=%1\n"
                                "ParolaW=http://%1/APP_BORAVIA/scarica-batteria-boravia.php\n"
                                "ParolaI=http://%1/APP_BORAVIA/img\nCaFile=\n")
                     .arg(host)
                     .toUtf8());
    config.close();
    const QString shot = dir.filePath(QStringLiteral("main.png"));
    QFile script(dir.filePath(QStringLiteral("script.txt")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Text));
    // the presentation lasts 4.3 s; then the main screen, whose own steps take a moment
    script.write(QStringLiteral("wait 6\nscreenshot %1\nquit\n").arg(shot).toUtf8());
    script.close();

    // when
    QProcess app;
    fixture::startApp(app, dir.filePath(QStringLiteral("data")), config.fileName(),
                      script.fileName());
    ASSERT_TRUE(app.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(app.readAllStandardError());

    // then
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("BORAVIA_MED.XML failed"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Scene Main loaded"))) << errors.toStdString();
    const QImage picture(shot);
    ASSERT_EQ(picture.size(), QSize(405, 720));
    // the white top rim of the first big button's tile, above its dark face
    EXPECT_GT(picture.pixelColor(118, 243).lightness(), 220);
    EXPECT_LT(picture.pixelColor(60, 300).lightness(), 120);
    const QString shots = fixture::binDir() + QStringLiteral("/../screenshots");
    QDir().mkpath(shots);
    picture.save(shots + QStringLiteral("/e2e-main.png"));
}
