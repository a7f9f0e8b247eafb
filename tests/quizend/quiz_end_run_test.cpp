// A whole exam on the quiz screen, through the window, on a battery downloaded from the real
// boravia-server: the answers, an error report sent on the way, the results offer, the result
// window, the stored STATISTICHE row and the battery's counters, and the way back to the menu.
#include "CoreFixture.h"
#include "Loopback.h"
#include "SceneTester.h"
#include "ServerProcess.h"
#include "banks/BatteryImport.h"
#include "banks/BatteryRegistry.h"
#include "banks/DownloadBody.h"
#include "banks/ServerRequests.h"
#include "core/GlobalState.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "presentation/GlobalGenSoundSettings.h"
#include "presentation/MySoundPlayer.h"
#include "presentation/QmlTypes.h"
#include "quiz/Global.h"
#include "quiz/end/ErrorReport.h"
#include "quiz/end/ExamRecord.h"
#include "quizmenu/MenuQuiz.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

const QString battery = QStringLiteral("1011");

class ExamRun : public CoreFixture {
protected:
    void SetUp() override
    {
        tester = std::make_unique<SceneTester>(); // the application object first
        CoreFixture::SetUp();
        core::setSoundClips(*state);
        ASSERT_TRUE(serverData.isValid());
        server = std::make_unique<ServerProcess>(serverData.path(),
                                                 fixture::sourceDir() + QStringLiteral("/content"));
        ASSERT_GT(server->port(), 0);
        const QString host = QStringLiteral("127.0.0.1:%1").arg(server->port());
        core::Config config = fixture::atLoopback(core::Config::current(), server->port());
        config.ParolaI = QStringLiteral("http://%1/APP_BORAVIA/img").arg(host);
        config.ProtectedStoreKey = QStringLiteral("test-store-key");
        core::Config::setCurrent(config);
        download();
    }
    void TearDown() override
    {
        tester.reset();
        server.reset();
        CoreFixture::TearDown();
    }

    // The battery as the download makes it: the server's body imported into a new file.
    void download()
    {
        const core::Config &config = core::Config::current();
        const banks::FormRequest request = banks::batteryRequest(config, battery, QString());
        httplib::Client client(request.address.host().toStdString(), request.address.port());
        const auto reply = client.Post(request.address.path().toStdString(),
                                       wire::encodeForm(request.fields).toStdString(),
                                       "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply && reply->status == 200);
        const banks::DownloadBody body
            = banks::readBody(QByteArray::fromStdString(reply->body), battery);
        std::optional<core::Connection> file = banks::openBatteryFile(battery);
        ASSERT_TRUE(file);
        banks::BatteryImport import(std::move(*file), body.records, body.count, config.ParolaQ);
        while (import.step() == banks::BatteryImport::State::Running) { }
        ASSERT_GT(import.insertedCount(), 20);
    }

    // The battery's subjects in name order, as the quiz menu hands them over.
    QStringList subjects()
    {
        core::Basedati file(core::NomeDB(battery));
        QStringList ids;
        for (const auto &row : file.con->query<core::MATERIE_CONCORSI>(
                 QStringLiteral("SELECT id_materia FROM MATERIE_CONCORSI WHERE id_concorso = ? "
                                "ORDER BY name"),
                 battery))
            ids.append(row.id_materia);
        return ids;
    }

    void open()
    {
        presentation::registerQmlTypes();
        quiz::registerScene(tester->registry());
        quizmenu::registerScene(tester->registry());
        static const presentation::GlobalGenSoundSettings suoni;
        presentation::MySoundPlayer::create(tester->engine(), suoni);
        ASSERT_TRUE(tester->load(QStringLiteral("Quiz"))) << tester->loadError().toStdString();
        ASSERT_TRUE(quiz::Global::instance());
        tester->advance(0.3);
    }
    quiz::QuizRun &run() { return quiz::Global::instance()->run(); }
    engine::Widget w(const char *name) { return tester->find(QString::fromLatin1(name)); }
    void tap(const QString &name)
    {
        ASSERT_TRUE(tester->click(name)) << "not on screen: " << name.toStdString();
        tester->frame();
    }
    void tapRow(int row)
    {
        for (const engine::Widget &r : w("GridDomanda").children())
            if (r.name() == QString::number(row)) {
                ASSERT_TRUE(tester->click(r)) << "answer row " << row;
                tester->frame();
                return;
            }
        ADD_FAILURE() << "no answer row " << row;
    }
    // Frames while a request travels (the server answers in real time).
    void untilAnswered(const std::function<bool()> &done)
    {
        QTimer wake;
        wake.start(2);
        QElapsedTimer real;
        real.start();
        while (!done() && real.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
            tester->frame();
        }
    }

    std::unique_ptr<SceneTester> tester;
    QTemporaryDir serverData;
    std::unique_ptr<ServerProcess> server;
};

TEST_F(ExamRun, AnExamAnsweredThroughTheWindowIsScoredAndStored)
{
    // given an exam of 10 questions of the downloaded battery, 0.25 points each
    core::Preferenze::setString(core::Pref::Last_Id_Concorso, battery);
    state->InSimulaEsame = true;
    state->ModalitaLettura = false;
    state->StrFiltroModalita.clear();
    state->StrIdArgomento.clear();
    state->NrDomandeQuiz = 10;
    state->TempoQuiz = 30;
    state->PuntiQuiz = 0.25f;
    state->Materie = subjects();
    ASSERT_EQ(state->Materie.size(), 7);
    open();

    // when every question is answered, the even ones right, and a fault reported on the third
    QList<int> right(state->Materie.size(), 0), done(state->Materie.size(), 0);
    for (int i = 1; i <= 10; ++i) {
        tester->advance(0.3);
        if (w("MessageBox").isActive()) { // a picture's message, if the probe was slow
            tap(QStringLiteral("ButtonOk"));
            tester->advance(0.5);
        }
        const int rightRow = run().layout().rightRow;
        ASSERT_GT(rightRow, 0) << "question " << i;
        const bool answerRight = i % 2 == 0;
        const qsizetype subject = state->Materie.indexOf(run().RecordMateria);
        ASSERT_GE(subject, 0);
        ++done[subject];
        right[subject] += answerRight;
        tapRow(answerRight ? rightRow : (rightRow == 1 ? 2 : 1));
        // The draw is random: a tall picture can push the row under the button bar, where a
        // user scrolls to it; and a picture's message that came up just before the tap took it.
        for (int retry = 0; retry < 5 && run().contaRisposte < i; ++retry) {
            QCoreApplication::processEvents();
            tester->advance(0.5);
            if (w("MessageBox").isActive()) {
                tap(QStringLiteral("ButtonOk"));
                tester->advance(0.5);
            }
            w("VerticalScrolBarDomanda").setValue(1);
            tester->frames(2);
            if (run().contaRisposte < i)
                tapRow(answerRight ? rightRow : (rightRow == 1 ? 2 : 1));
        }
        ASSERT_EQ(run().contaRisposte, i) << "question " << i;

        if (i == 3) {
            const int reported = run().RecordId;
            tap(QStringLiteral("ApreMessaggiError"));
            tester->advance(0.3);
            EXPECT_TRUE(w("LblMateria").text().startsWith(QStringLiteral("Materia: ")));
            EXPECT_GT(w("LblMateria").text().size(), 12);
            tap(QStringLiteral("OggettoOpt_Sba"));
            ASSERT_TRUE(tester->type(QStringLiteral("OggettoMessaggio"),
                                     QStringLiteral("La risposta indicata non torna")));
            tap(QStringLiteral("InviaMessaggioErrore"));
            untilAnswered([&] { return w("MessageBox").isActive(); });
            tester->advance(0.3);
            EXPECT_EQ(w("MessageBoxText").text(), QStringLiteral("Segnalazione inviata"));
            tester->screenshot(QStringLiteral("quizend-run-segnalazione.png"));
            tap(QStringLiteral("ButtonOk"));
            tester->advance(0.5);
            ASSERT_TRUE(tester->click(QStringLiteral("MessageError/Chiudi")));
            tester->advance(0.6);
            const auto listed = fixture::admin(serverData.path(), { QStringLiteral("reports") });
            EXPECT_TRUE(
                listed.out.contains(QStringLiteral(" ID = %1 - Risposta sbagliata").arg(reported)))
                << listed.out.toStdString();
        }
        if (i < 10)
            tap(QStringLiteral("ButtonNext"));
    }

    // then the offer (once a picture's message, if the probe was slow, is out of the way), and
    // the result once accepted
    const QString offer = QStringLiteral("Vuoi Vedere i risultati dei Quiz?");
    for (int wait = 0; wait < 10 && w("MessageBoxText").text() != offer; ++wait) {
        QCoreApplication::processEvents();
        tester->advance(0.3);
        if (w("MessageBox").isActive() && w("MessageBoxText").text() != offer) {
            tap(QStringLiteral("ButtonOk"));
            tester->advance(0.5);
        }
    }
    ASSERT_TRUE(w("MessageBox").isActive());
    EXPECT_EQ(w("MessageBoxText").text(), offer);
    tap(QStringLiteral("ButtonOk"));
    tester->advance(0.8);
    ASSERT_TRUE(w("MessageEsito").isActiveInHierarchy());
    tester->screenshot(QStringLiteral("quizend-run-esito.png"));
    EXPECT_EQ(w("StatistichePunteggio").text(), QStringLiteral("1,25"));
    EXPECT_EQ(w("StatisticheDomande").text(), QStringLiteral("10"));
    EXPECT_EQ(w("StatisticheDomande_P").text(), QStringLiteral("100"));
    EXPECT_EQ(w("StatisticheEsatti").text(), QStringLiteral("5"));
    EXPECT_EQ(w("StatisticheEsatti_P").text(), QStringLiteral("50"));
    EXPECT_EQ(w("StatisticheErrori").text(), QStringLiteral("5"));
    EXPECT_EQ(w("StatistichePerce").text(), QStringLiteral("50"));
    const QString taken = w("StatisticheLblTimer").text();
    EXPECT_TRUE(taken.startsWith(QStringLiteral("0:"))) << taken.toStdString();

    // and one row in the battery file, as the answers were given
    core::Basedati file(core::NomeDB(battery));
    const auto rows
        = file.con->query<core::STATISTICHE>(QStringLiteral("SELECT * FROM STATISTICHE"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].data, quiz::end::colonnaData(tester->device().now()));
    EXPECT_EQ(rows[0].domande, 10);
    EXPECT_EQ(rows[0].esatte, 5);
    EXPECT_EQ(rows[0].svolti, 10);
    EXPECT_EQ(rows[0].esame, 1);
    EXPECT_EQ(rows[0].punti, 1.25f);
    EXPECT_EQ(rows[0].tempo, quiz::end::colonnaTempo(taken));
    EXPECT_EQ(rows[0].puntiXGruppi, quiz::end::puntiXGruppi(right, done));
    EXPECT_EQ(core::Preferenze::getInt(core::Pref::SimulazioniEseguite, battery), 1);
    EXPECT_EQ(core::Preferenze::getInt(core::Pref::SchedeEsame, battery), 1);
    EXPECT_EQ(state->ContRichiestaFb, 10);

    // when the result window's back button is pressed, the quiz menu loads
    tap(QStringLiteral("BackDaEsito"));
    tester->advance(0.6);
    EXPECT_EQ(tester->engine().scenes().current(), QStringLiteral("MenuQuiz"));
}

} // namespace
