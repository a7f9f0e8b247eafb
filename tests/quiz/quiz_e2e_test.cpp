// The application as a user runs it, offscreen, against the real server on loopback: a battery
// downloaded through the main screen's chain, an exam started from the quiz menu, every question
// of it answered through the window, the exam handed in; then the battery file is read.
#include "AppProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Risposta {
    int id = 0;
    std::optional<int> indice;
    int selezionato = 0;
    int corretta = 0;
};

QList<Risposta> risposte(const QString &file)
{
    QList<Risposta> list;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return list;
    }
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT _id, indice, ifnull(selezionato, 0), corretta FROM RISPOSTE "
                       "ORDER BY _id",
                       -1, &s, nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW) {
        Risposta r;
        r.id = sqlite3_column_int(s, 0);
        if (sqlite3_column_type(s, 1) != SQLITE_NULL)
            r.indice = sqlite3_column_int(s, 1);
        r.selezionato = sqlite3_column_int(s, 2);
        r.corretta = sqlite3_column_int(s, 3);
        list.append(r);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return list;
}

// The questions of a competition year in the content folder the server delivers.
int questionsOf(const QString &contentDir, const QString &idConcorso)
{
    int count = 0;
    const QDir dir(contentDir + QStringLiteral("/batterie/") + idConcorso);
    for (const QString &name : dir.entryList({ QStringLiteral("*.json") }, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            count += int(QJsonDocument::fromJson(file.readAll()).array().size());
    }
    return count;
}

bool write(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text.toUtf8()) > 0;
}

TEST(QuizEndToEnd, AnExamFromTheQuizMenuIsAnsweredThroughTheWindowAndStoredInTheBattery)
{
    // given: the server with the real content, and the application pointed at it over plain
    // HTTP. The battery is one without pictures (the script cannot scroll to answers that a
    // tall picture pushes below the screen); the exam draws the default 80 of its questions,
    // or all of them when it has fewer.
    const QString content = fixture::sourceDir() + QStringLiteral("/content");
    const int battery = questionsOf(content, QStringLiteral("1041"));
    ASSERT_GT(battery, 0);
    const int domande = std::min(battery, 80);
    QTemporaryDir dir;
    ServerProcess server(dir.filePath(QStringLiteral("server")), content);
    ASSERT_GT(server.port(), 0);
    const QString host = QStringLiteral("127.0.0.1:") + QString::number(server.port());
    const QString config = dir.filePath(QStringLiteral("boravia.ini"));
    ASSERT_TRUE(write(config,
                      QStringLiteral("[server]\nServerHost=%1\n"
                                     "ParolaW=http://%1/APP_BORAVIA/scarica-batteria-boravia.php\n"
                                     "ParolaI=http://%1/APP_BORAVIA/img\n"
                                     "ProbeUrl=http://%1/probe.html\n"
                                     "ProbeMarker=marcatore-di-prova\nCaFile=\n"
                                     "[keys]\nParola=%2\n")
                          .arg(host, QString::fromUtf8(fixture::password()))));
    const QString shots = dir.filePath(QStringLiteral("shots"));
    QDir().mkpath(shots);
    // The main screen, the battery chain and the download; the quiz menu and its exam; every
    // question answered on its first row; the hand-in of the exam; the result window.
    QString steps = QStringLiteral("wait 6\n"
                                   "click button6\nwait 0.8\n"
                                   "click NuovaBatteria\nwait 0.8\n"
                                   "click SceltaConcorso\nwait 0.8\n"
                                   "click ENT02\nwait 0.8\n"
                                   "click Assistente amministrativo tributario\nwait 0.8\n"
                                   "click 1041\nwait 0.8\n"
                                   "click ScaricaBatteria\nwait 3\n"
                                   "screenshot %1/scaricata.png\n"
                                   "click PulsanteAvanti\nwait 1.2\n"
                                   "click button5\nwait 1.5\n"
                                   "screenshot %1/menuquiz.png\n"
                                   "click SimulazioneEsame\nwait 1.5\n"
                                   "screenshot %1/esame.png\n")
                        .arg(shots);
    for (int i = 0; i < domande; ++i)
        steps += QStringLiteral("click 1\nwait 0.2\nclick ButtonNext\nwait 0.45\n");
    steps += QStringLiteral("screenshot %1/risposte.png\n"
                            "click VaiRisultatoQuizEx\nwait 0.6\n"
                            "screenshot %1/consegna.png\n"
                            "click ButtonOk\nwait 1\n"
                            "screenshot %1/esito.png\n"
                            "quit\n")
                 .arg(shots);
    const QString script = dir.filePath(QStringLiteral("script.txt"));
    ASSERT_TRUE(write(script, steps));
    const QString data = dir.filePath(QStringLiteral("data"));

    // when
    QProcess app;
    fixture::startApp(app, data, config, script);
    ASSERT_TRUE(app.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(app.readAllStandardError());
    const QString keep = fixture::binDir() + QStringLiteral("/../screenshots");
    QDir().mkpath(keep);
    for (const QString &shot : QDir(shots).entryList({ QStringLiteral("*.png") })) {
        const QString kept = keep + QStringLiteral("/e2e-quiz-") + shot;
        QFile::remove(kept);
        QFile::copy(shots + QLatin1Char('/') + shot, kept);
    }

    // then: the run reached the quiz through the quiz menu and ended normally
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(app.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Scene MenuQuiz loaded"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Scene Quiz loaded"))) << errors.toStdString();

    // and every question of the exam is answered in the file, its level that of its answer;
    // the questions the exam did not draw are untouched
    const QList<Risposta> rows = risposte(data + QStringLiteral("/basedati_1041.db"));
    ASSERT_EQ(rows.size(), battery);
    int answered = 0;
    for (const Risposta &r : rows) {
        if (!r.indice) {
            EXPECT_EQ(r.selezionato, 0) << r.id;
            continue;
        }
        ++answered;
        EXPECT_GE(r.selezionato, 1) << r.id;
        EXPECT_EQ(*r.indice, r.selezionato == r.corretta ? -1 : -2) << r.id;
    }
    EXPECT_EQ(answered, domande);
    // and the hand-in showed the result window
    const QImage esito(shots + QStringLiteral("/esito.png"));
    EXPECT_FALSE(esito.isNull());
}

} // namespace
