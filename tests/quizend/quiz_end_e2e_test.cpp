// The application as a user runs it, offscreen, against the real server on loopback: from the
// main screen to the quiz menu, an exam answered through the window, the results offer, the
// result window, and back to the quiz menu. Afterwards the battery file holds one STATISTICHE
// row that agrees with the answers the file recorded.
#include "AppProcess.h"
#include "Loopback.h"
#include "banks/BatteryImport.h"
#include "banks/BatteryRegistry.h"
#include "banks/DownloadBody.h"
#include "banks/ServerRequests.h"
#include "core/Basedati.h"
#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "engine/storage/DataFolder.h"
#include "quiz/end/ExamRecord.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString battery = QStringLiteral("1011");
// Used for the stored setting, the length of the click script and the expected row, so the three
// stay in step.
constexpr int questions = 10;

// The part of a RISPOSTE row this test reads. The names in columns() have to match the columns of
// the SELECT further down.
struct Answer {
    int _id = 0;
    QString idmateria;
    int indice = 0;
    int selezionato = 0;

    static const auto &columns()
    {
        static const std::array<core::Column<Answer>, 4> c { {
            core::column<&Answer::_id>("_id"),
            core::column<&Answer::idmateria>("idmateria"),
            core::column<&Answer::indice>("indice"),
            core::column<&Answer::selezionato>("selezionato"),
        } };
        return c;
    }
};

// Starts a server on its own folder and prepares a data folder that this process and the
// application share, so the test can set up the battery beforehand and read the results
// afterwards.
class ExamEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        server = std::make_unique<ServerProcess>(dir.filePath(QStringLiteral("server")),
                                                 fixture::sourceDir() + QStringLiteral("/content"));
        // The port is known only once the server runs, so the host text and the loopback
        // configuration are built after this check.
        ASSERT_GT(server->port(), 0);
        host = QStringLiteral("127.0.0.1:") + QString::number(server->port());
        data = dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
        // Set before provision(), which opens databases and saves preferences that the application
        // must find in the same folder.
        engine::DataFolder::setPath(data);
        core::Config::setCurrent(fixture::atLoopback(core::Config::load(), server->port()));
        state = std::make_unique<core::GlobalGen>();
        provision();
    }

    // The device as a download leaves it: the battery's file, its registration, the current
    // battery; the exam set to ten questions at 0.25 points.
    void provision()
    {
        const core::Config &config = core::Config::current();
        const banks::FormRequest request = banks::batteryRequest(config, battery, QString());
        httplib::Client client(request.address.host().toStdString(), request.address.port());
        const auto reply = client.Post(request.address.path().toStdString(),
                                       wire::encodeForm(request.fields).toStdString(),
                                       "application/x-www-form-urlencoded");
        // A failed connection gives an empty reply, so it is tested before its status is read.
        ASSERT_TRUE(reply && reply->status == 200);
        const banks::DownloadBody body
            = banks::readBody(QByteArray::fromStdString(reply->body), battery);
        std::optional<core::Connection> file = banks::openBatteryFile(battery);
        ASSERT_TRUE(file);
        // The connection moves into the import, so from here the file is reached through
        // import.battery(), which is closed once the steps are done.
        banks::BatteryImport import(std::move(*file), body.records, body.count, config.ParolaQ);
        while (import.step() == banks::BatteryImport::State::Running) { }
        import.battery().close();
        core::Basedati main(core::NomeDB(QString()));
        ASSERT_TRUE(main.con);
        banks::recordBattery(*main.con, battery, QStringLiteral("Vigile del fuoco 2022"));
        const banks::CurrentBattery current { battery, QStringLiteral("Vigile del fuoco 2022") };
        current.save();
        // The application takes its exam length and points from these preferences; the script
        // clicks through exactly this many questions.
        core::Preferenze::setInt(core::Pref::DomandeQuiz, questions);
        core::Preferenze::setFloat(core::Pref::PuntiQuiz, 0.25f);
    }

    // Returns the full path for the application to open. The QFile closes when the function
    // returns, so the text is on disk before the process starts. The check is an EXPECT because a
    // fatal assertion cannot be used in a function that returns a value.
    QString writeFile(const QString &name, const QString &text)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write(text.toUtf8());
        return file.fileName();
    }

    // Members are destroyed in reverse order, so the server is stopped before the folder it works
    // in is removed.
    QTemporaryDir dir;
    std::unique_ptr<ServerProcess> server;
    QString host;
    QString data;
    std::unique_ptr<core::GlobalGen> state;
};

TEST_F(ExamEndToEnd, AnExamThroughTheWindowLeavesItsRowInTheBatteryFile)
{
    // given the application pointed at the server, and a script that plays a user: the quiz
    // button, the exam launcher, the first row of every question, the results offer accepted
    const QString config = writeFile(
        QStringLiteral("boravia.ini"),
        QStringLiteral("[server]\nServerHost=%1\n"
                       "ParolaW=http://%1/APP_BORAVIA/scarica-batteria-boravia.php\n"
                       "ParolaI=http://%1/APP_BORAVIA/img\nProbeUrl=http://%1/probe.html\n"
                       "ProbeMarker=marcatore-di-prova\n"
                       "CaFile=\n")
            .arg(host));
    const QString result = dir.filePath(QStringLiteral("esito.png"));
    const QString menu = dir.filePath(QStringLiteral("menu.png"));
    QString steps = QStringLiteral("wait 6\nclick button5\nwait 1.5\nclick SimulazioneEsame\n"
                                   "wait 2\n");
    // Ten answers but nine presses of ButtonNext, since the last answer leads to the results
    // offer. The first row is clicked whether right or wrong, so the score is not known in advance
    // and is worked out below from the recorded answers.
    for (int i = 1; i <= questions; ++i) {
        steps += QStringLiteral("click 1\nwait 0.3\n"); // the first answer row
        if (i < questions)
            steps += QStringLiteral("click ButtonNext\nwait 0.8\n");
    }
    // ButtonOk accepts the offer, and the picture of the result window is taken before BackDaEsito
    // leaves it. Passing both paths in one arg() call keeps a percent sign in the first from being
    // taken as a marker.
    steps += QStringLiteral("wait 1.2\nclick ButtonOk\nwait 1\nscreenshot %1\nclick BackDaEsito\n"
                            "wait 1.5\nscreenshot %2\nquit\n")
                 .arg(result, menu);
    const QString script = writeFile(QStringLiteral("script.txt"), steps);

    // when
    QProcess app;
    fixture::startApp(app, data, config, script);
    // Waits at most 120 seconds; the battery file is read only after the process has ended.
    ASSERT_TRUE(app.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(app.readAllStandardError());

    // then the run reached the result window and came back to the quiz menu
    ASSERT_EQ(app.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Scene Quiz loaded"))) << errors.toStdString();
    // Once on the way in through button5 and once on the way back from the result window.
    EXPECT_EQ(errors.count(QStringLiteral("Scene MenuQuiz loaded")), 2) << errors.toStdString();
    // A missing or unreadable picture loads as a null image of size 0 x 0, so this also catches a
    // screenshot that was never written.
    EXPECT_EQ(QImage(result).size(), QSize(405, 720));
    // Copied out of the temporary folder, which is deleted with the fixture.
    const QString shots = fixture::binDir() + QStringLiteral("/../screenshots");
    QDir().mkpath(shots);
    QImage(result).save(shots + QStringLiteral("/e2e-quizend-esito.png"));
    QImage(menu).save(shots + QStringLiteral("/e2e-quizend-menu.png"));

    // and the battery file's one row agrees with the answers it recorded
    core::Basedati file(core::NomeDB(battery));
    ASSERT_TRUE(file.con);
    // Rows with no selection are left out, so the size check below proves that each of the ten
    // clicks was recorded.
    const auto answers = file.con->query<Answer>(
        QStringLiteral("SELECT _id, idmateria, indice, selezionato FROM RISPOSTE WHERE "
                       "selezionato > 0"));
    ASSERT_EQ(answers.size(), questions);
    // The position of a subject in this name-ordered list is its index in right and done, and
    // puntiXGruppi depends on that order.
    QStringList materie;
    for (const auto &row : file.con->query<core::MATERIE_CONCORSI>(
             QStringLiteral("SELECT id_materia FROM MATERIE_CONCORSI WHERE id_concorso = ? "
                            "ORDER BY name"),
             battery))
        materie.append(row.id_materia);
    QList<int> right(materie.size(), 0), done(materie.size(), 0);
    int esatte = 0;
    for (const Answer &a : answers) {
        // An answered row holds -1 when right and -2 when wrong; another value means the answer
        // was not marked.
        EXPECT_TRUE(a.indice == -1 || a.indice == -2) << a._id;
        const qsizetype subject = materie.indexOf(a.idmateria);
        // Stops before an unknown subject, index -1, could be used on the lists.
        ASSERT_GE(subject, 0) << a.idmateria.toStdString();
        ++done[subject];
        if (a.indice == -1) {
            ++esatte;
            ++right[subject];
        }
    }
    const auto rows
        = file.con->query<core::STATISTICHE>(QStringLiteral("SELECT * FROM STATISTICHE"));
    // Fatal, because the checks below read rows[0].
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].data.startsWith(QLatin1Char(' ')));
    EXPECT_EQ(rows[0].domande, questions);
    EXPECT_EQ(rows[0].svolti, questions);
    EXPECT_EQ(rows[0].esatte, esatte);
    EXPECT_EQ(rows[0].esame, 1);
    // Exact comparison holds because multiples of 0.25 this small have exact float values: 3 right
    // gives 0.75.
    EXPECT_EQ(rows[0].punti, 0.25f * float(esatte));
    EXPECT_EQ(rows[0].tempo.size(), 5) << rows[0].tempo.toStdString();
    // The expected text comes from the same function the quiz code offers, so this checks the
    // per-subject counts and their order, not the format itself.
    EXPECT_EQ(rows[0].puntiXGruppi, quiz::end::puntiXGruppi(right, done));
    // Both counters are kept per battery and stand at 1 after this single exam.
    EXPECT_EQ(core::Preferenze::getInt(core::Pref::SimulazioniEseguite, battery), 1);
    EXPECT_EQ(core::Preferenze::getInt(core::Pref::SchedeEsame, battery), 1);
}

} // namespace
