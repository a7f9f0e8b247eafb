// The application as a user drives it, offscreen, against the real server on loopback serving
// the real content: a battery downloaded from the main screen, then the quiz menu, the topic
// window, the pre-quiz window of one subject, and a practice run of its questions not done.
#include "AppProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(QuizMenuEndToEnd, FromTheMainMenuThroughThePreQuizWindowToAPracticeRunOfOneSubject)
{
    // given: the server with the real content, the application pointed at it over plain HTTP
    QTemporaryDir dir;
    ServerProcess server(dir.filePath(QStringLiteral("server")),
                         fixture::sourceDir() + QStringLiteral("/content"));
    ASSERT_GT(server.port(), 0);
    const QString host = QStringLiteral("127.0.0.1:") + QString::number(server.port());
    QFile config(dir.filePath(QStringLiteral("boravia.ini")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Text));
    config.write(QStringLiteral("[server]\nServerHost=%1\n"
                                "ParolaW=http://%1/APP_BORAVIA/scarica-batteria-boravia.php\n"
                                "ParolaI=http://%1/APP_BORAVIA/img\n"
                                "ProbeUrl=http://%1/probe.html\nProbeMarker=marcatore-di-prova\n"
                                "CaFile=\n[keys]\nParola=%2\n")
                     .arg(host, QString::fromUtf8(fixture::password()))
                     .toUtf8());
    config.close();
    const QString shots = fixture::binDir() + QStringLiteral("/../screenshots");
    QDir().mkpath(shots);
    const QString preQuiz = shots + QStringLiteral("/e2e-quizmenu-prequiz.png");
    const QString quiz = shots + QStringLiteral("/e2e-quizmenu-practice.png");
    QFile::remove(preQuiz);
    QFile::remove(quiz);
    QFile script(dir.filePath(QStringLiteral("script.txt")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Text));
    script.write(QStringLiteral("# the presentation, then the main screen\n"
                                "wait 6\n"
                                "# a new battery: Vigile del fuoco 2022\n"
                                "click button6\nwait 0.7\n"
                                "click NuovaBatteria\nwait 0.7\n"
                                "click SceltaConcorso\nwait 0.7\n"
                                "click ENT01\nwait 0.7\n"
                                "click Vigile del fuoco\nwait 0.7\n"
                                "click 1011\nwait 0.7\n"
                                "click ScaricaBatteria\nwait 8\n"
                                "click PulsanteAvanti\nwait 1\n"
                                "# the quiz menu, one subject (a row is named by its subject), "
                                "its questions not done\n"
                                "click button5\nwait 1.5\n"
                                "click PerArgomento\nwait 0.7\n"
                                "click DCOST\nwait 0.7\n"
                                "screenshot %1\n"
                                "click ApreQuiz_da_Svolgere\nwait 2\n"
                                "screenshot %2\n"
                                "quit\n")
                     .arg(preQuiz, quiz)
                     .toUtf8());
    script.close();

    // when
    QProcess app;
    fixture::startApp(app, dir.filePath(QStringLiteral("data")), config.fileName(),
                      script.fileName());
    ASSERT_TRUE(app.waitForFinished(90000));
    const QString log = QString::fromLocal8Bit(app.readAllStandardError());

    // then: the battery came down, the menu opened on it and handed the practice run over
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << log.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("data/basedati_1011.db"))));
    EXPECT_TRUE(log.contains(QStringLiteral("Scene MenuQuiz loaded"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Scene Quiz loaded"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Battery file missing"))) << log.toStdString();
    EXPECT_EQ(QImage(preQuiz).size(), QSize(405, 720));
    EXPECT_EQ(QImage(quiz).size(), QSize(405, 720));
}
