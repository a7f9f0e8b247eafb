#include "AppProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The number of questions of a battery file answered at least once; -1 when unreadable.
int answeredQuestions(const QString &file)
{
    sqlite3 *db = nullptr;
    int answered = -1;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt *query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM RISPOSTE WHERE indice IS NOT NULL", -1,
                               &query, nullptr)
                == SQLITE_OK
            && sqlite3_step(query) == SQLITE_ROW)
            answered = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return answered;
}

} // namespace

// A newcomer's first session, as a user goes through it: the real application, offscreen,
// downloads a battery of the sample content from the real server over HTTPS, opens the quiz menu,
// practises two questions, leaves the quiz screen with the back key (it asks first) and goes
// back to the main menu the same way. The answers are in the battery file afterwards.
TEST(BoraviaJourney, DownloadABatteryAndPractiseIt)
{
    // given the server with the sample content over HTTPS, the application pointed at it
    QTemporaryDir dir;
    const std::optional<ServerProcess::Tls> tls
        = fixture::makeCertificate(dir.filePath(QStringLiteral("tls")));
    ASSERT_TRUE(tls);
    const QString pem = tls->cert;
    ServerProcess server(dir.filePath(QStringLiteral("server")),
                         fixture::sourceDir() + QStringLiteral("/content"), tls);
    ASSERT_GT(server.port(), 0);
    const QString host = QStringLiteral("localhost:") + QString::number(server.port());
    QFile config(dir.filePath(QStringLiteral("boravia.ini")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Text));
    config.write(QStringLiteral("[server]\nServerHost=%1\n"
                                "ParolaW=https://%1/APP_BORAVIA/scarica-batteria-boravia.php\n"
                                "ParolaI=https://%1/APP_BORAVIA/img\n"
                                "ProbeUrl=https://%1/probe.html\nProbeMarker=marcatore-di-prova\n"
                                "CaFile=%2\n[push]\nPushUrl=https://%1/push\n[keys]\nParola=%3\n")
                     .arg(host, pem, QString::fromLatin1(fixture::password()))
                     .toUtf8());
    config.close();
    QFile script(dir.filePath(QStringLiteral("script.txt")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Text));
    script.write(R"(until button6 15
click button6
wait 1
click NuovaBatteria
wait 1
click SceltaConcorso
wait 1
click ENT01
wait 1
click Vigile del fuoco
wait 1
click 1011
wait 1
click ScaricaBatteria
until PulsanteAvanti 60
click PulsanteAvanti
wait 1
click button5
until TuttiQuiz 10
click TuttiQuiz
wait 1
click ApreQuiz_da_Svolgere
until ButtonNext 10
click 1
wait 1.5
click ButtonNext
wait 1.5
click 2
wait 1.5
back
until MessageBox/ButtonOk 5
click MessageBox/ButtonOk
until TuttiQuiz 10
back
until button6 10
quit
)");
    script.close();

    // when
    QProcess app;
    const QString data = dir.filePath(QStringLiteral("data"));
    fixture::startApp(app, data, config.fileName(), script.fileName());
    ASSERT_TRUE(app.waitForFinished(120000));
    const QString log = QString::fromLocal8Bit(app.readAllStandardError());

    // then: every step found its widget, the screens came in the user's order
    ASSERT_EQ(app.exitCode(), 0) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("fine elaborazione"))) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Scene MenuQuiz loaded")), 2) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Scene Quiz loaded")), 1) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Scene Main loaded")), 2) << log.toStdString();
    // and the two answers are stored
    EXPECT_EQ(answeredQuestions(data + QStringLiteral("/basedati_1011.db")), 2);
}
