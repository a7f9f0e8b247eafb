// The question error report: the window's labels from the battery file's own catalogue, the
// checks of the description, and the post to the real boravia-server on loopback (or to a
// scripted server for the answers the real one never gives).
#include "Content.h"
#include "EndHarness.h"
#include "ScriptedServer.h"
#include "ServerProcess.h"
#include "quiz/end/ErrorReport.h"

using namespace quiz::end;

namespace {

const QString errorPath = QStringLiteral("/APP_BORAVIA/invio-errore-Boravia741.php");

class Report : public EndFixture {
protected:
    void SetUp() override
    {
        EndFixture::SetUp();
        fake.onScreen = { 10110102, QStringLiteral("1011"), QStringLiteral("FIS") };
    }
    void TearDown() override
    {
        // The network's kept-alive connection goes first, so the server stops at once.
        end.reset();
        network.reset();
        server.reset();
        EndFixture::TearDown();
    }

    static QString contentDir() { return fixture::sourceDir() + QStringLiteral("/content"); }

    void pointAt(const QString &host)
    {
        config.ServerHost = host;
        config.ParolaW
            = QStringLiteral("http://%1/APP_BORAVIA/scarica-batteria-boravia.php").arg(host);
        newRun();
    }
    void startServer()
    {
        ASSERT_TRUE(serverData.isValid());
        server = std::make_unique<ServerProcess>(serverData.path(), contentDir());
        ASSERT_GT(server->port(), 0);
        pointAt(QStringLiteral("127.0.0.1:%1").arg(server->port()));
    }
    // The messages of the error reports in the server's store, oldest first.
    QStringList storedReports()
    {
        const auto listed = fixture::admin(serverData.path(), { QStringLiteral("reports") });
        EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
        QStringList messages;
        for (const QString &line : listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() == 7 && fields[2] == errorPath)
                messages.append(fields[6]);
        }
        return messages;
    }
    QString expectedField(const QString &middle, const QString &description) const
    {
        return QStringLiteral("Sistema Android - Ver: ") + versioneApplicazione()
            + QStringLiteral(" -  ID = 10110102") + middle + QStringLiteral(" -  MESSAGGIO: ")
            + description;
    }
    void send(const QString &description, FaultKinds faults = {})
    {
        screen.description = description;
        screen.faults = faults;
        end->InviaMessaggioErrore();
        untilIdle();
    }

    QTemporaryDir serverData;
    std::unique_ptr<ServerProcess> server;
};

TEST_F(Report, TheWindowNamesTheQuestionFromTheBatteryFilesCatalogue)
{
    // given the catalogue the template was built from
    const content::Catalogue catalogue = content::loadCatalogue(contentDir());
    ASSERT_TRUE(catalogue.concorso(QStringLiteral("1011")));
    ASSERT_TRUE(catalogue.materia(QStringLiteral("FIS")));

    // when the window opens for a question of competition 1011, subject FIS
    end->ApreMessaggiError();

    // then it names both, and the question's number
    EXPECT_TRUE(screen.reportShown);
    EXPECT_EQ(screen.sounds, QList { Suono::ApreFinestra });
    EXPECT_EQ(
        screen.reportLabels,
        (ReportLabels {
            QStringLiteral("Concorso: ") + catalogue.concorso(QStringLiteral("1011"))->completeName,
            QStringLiteral("Materia: ") + catalogue.materia(QStringLiteral("FIS"))->name,
            QStringLiteral("Numero domanda: 10110102") }));

    // when it opens for a question whose competition and subject the catalogue lacks
    fake.onScreen = { 77, QStringLiteral("9999"), QStringLiteral("NESSUNA") };
    end->ApreMessaggiError();

    // then the captions stand alone: nothing of the previous question stays
    EXPECT_EQ(screen.reportLabels,
              (ReportLabels { QStringLiteral("Concorso: "), QStringLiteral("Materia: "),
                              QStringLiteral("Numero domanda: 77") }));
}

TEST_F(Report, ABatteryFileThatHasGoneLeavesTheCaptionsAndIsNotMade)
{
    const QString gone = QStringLiteral("4242");
    EXPECT_EQ(etichetteSegnalazione(gone, QStringLiteral("1011"), QStringLiteral("FIS"), 5),
              (ReportLabels { QStringLiteral("Concorso: "), QStringLiteral("Materia: "),
                              QStringLiteral("Numero domanda: 5") }));
    EXPECT_FALSE(QFile::exists(dataFile(core::NomeDB(gone))));
    EXPECT_FALSE(state->DatabaseNonCopiato); // the other files still open
}

TEST_F(Report, ADescriptionTooShortIsRefusedAndNothingIsSent)
{
    ScriptedServer scripted;
    scripted.answer("OK");
    pointAt(scripted.host());
    const struct {
        QString description;
        QString message;
    } cases[] = {
        { QString(), QStringLiteral("Inserire Il messaggio") },
        { QStringLiteral("quattordici ca"), QStringLiteral("Messaggio troppo breve") },
        { QStringLiteral("è sbagliata"), QStringLiteral("Messaggio troppo breve") },
    };
    for (const auto &c : cases) {
        ASSERT_LE(c.description.size(), 14);
        screen.sounds.clear();
        send(c.description);
        EXPECT_EQ(screen.boxes.last(), (BoxLook { c.message, false })) << c.message.toStdString();
        EXPECT_EQ(screen.sounds, QList { Suono::Errore });
        EXPECT_EQ(screen.description, c.description);
        EXPECT_FALSE(screen.hourglass);
    }
    EXPECT_EQ(scripted.requests(), 0);
}

TEST_F(Report, AReportWithTwoKindsReachesTheServersStore)
{
    startServer();
    end->ApreMessaggiError();

    // when a description of exactly 15 characters is sent with two kinds ticked
    FaultKinds two;
    two.OggettoOpt_Sba = true;
    two.OggettoOpt_Altro = true;
    const QString description = QStringLiteral("quindici cento!");
    ASSERT_EQ(description.size(), 15);
    send(QStringLiteral("  ") + description + QStringLiteral("\n"), two);

    // then the server stored the field, the two texts in their order, the description trimmed
    EXPECT_EQ(storedReports(),
              QStringList { expectedField(
                  QStringLiteral(" - Risposta sbagliata; la risposta corretta è sbagliata ")
                      + QStringLiteral(" - Altro "),
                  description) });
    // and the user is told, the description emptied, the window still open
    EXPECT_EQ(screen.boxes.last(), (BoxLook { QStringLiteral("Segnalazione inviata"), false }));
    EXPECT_EQ(screen.sounds.last(), Suono::OK);
    EXPECT_EQ(end->TipoMsgBox(), QString());
    EXPECT_TRUE(screen.description.isEmpty());
    EXPECT_FALSE(screen.hourglass);
    EXPECT_TRUE(screen.reportShown);
}

TEST_F(Report, EveryKindInItsOrderAndABlankDescription)
{
    startServer();
    FaultKinds all { true, true, true, true };

    // twenty spaces pass the length check and arrive as an empty description
    send(QString(20, QLatin1Char(' ')), all);

    EXPECT_EQ(storedReports(),
              QStringList { expectedField(
                  QStringLiteral(" - Ortografia o grammatica; la domanda contiene errori "
                                 "ortografici o di grammatica. ")
                      + QStringLiteral(" - Risposta sbagliata; la risposta corretta è sbagliata ")
                      + QStringLiteral(" - Domanda mal formulata; non si comprende la domanda ")
                      + QStringLiteral(" - Altro "),
                  QString()) });
}

TEST_F(Report, TheLongestDescriptionOfTheHeaviestCharactersGoesWholeAndOneMoreIsRefused)
{
    startServer();
    FaultKinds all { true, true, true, true };
    const QString longest(descrizioneMassima, QChar(0x20AC)); // €, nine bytes once encoded

    // one character more (blanks around it do not count) is refused before anything goes
    send(longest + QStringLiteral("€ "), all);
    EXPECT_EQ(
        screen.boxes.last(),
        (BoxLook {
            QStringLiteral("Messaggio troppo lungo: si possono inviare al massimo 7000 caratteri"),
            false }));
    EXPECT_TRUE(storedReports().isEmpty());

    // the longest, with every kind ticked, fits the server's form limit and is stored whole
    send(QStringLiteral(" ") + longest + QStringLiteral(" "), all);
    EXPECT_EQ(screen.boxes.last(), (BoxLook { QStringLiteral("Segnalazione inviata"), false }));
    const QStringList stored = storedReports();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored.first().endsWith(QStringLiteral(" -  MESSAGGIO: ") + longest));
}

TEST_F(Report, ASecondTapWhileTheReportTravelsSendsNothingMore)
{
    // given a server that holds its answer
    ScriptedServer scripted;
    pointAt(scripted.host());
    screen.description = QStringLiteral("La risposta giusta è la seconda");
    end->InviaMessaggioErrore();
    QElapsedTimer real;
    real.start();
    while (scripted.requests() == 0 && real.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        scheduler.frame(1.0 / 60.0);
    }
    ASSERT_EQ(scripted.requests(), 1);
    EXPECT_TRUE(screen.hourglass);

    // when send is tapped again
    end->InviaMessaggioErrore();
    end->InviaMessaggioErrore();
    scripted.answer("OK");
    untilIdle();

    // then one request went, one outcome showed
    EXPECT_EQ(scripted.requests(), 1);
    EXPECT_EQ(screen.boxes.size(), 1);
    EXPECT_EQ(screen.boxText(), QStringLiteral("Segnalazione inviata"));
}

TEST_F(Report, AnyAnswerButOkIsAFailure)
{
    ScriptedServer scripted;
    scripted.answer("OK ");
    pointAt(scripted.host());

    const QString description = QStringLiteral("Manca la quarta risposta");
    send(description);

    EXPECT_EQ(scripted.requests(), 1);
    EXPECT_EQ(screen.boxes.last(),
              (BoxLook { QStringLiteral("Messaggio Non Inviato, controllare la connessione dati"),
                         false }));
    EXPECT_EQ(screen.sounds.last(), Suono::Errore);
    EXPECT_EQ(screen.description, description); // kept for another try
    EXPECT_FALSE(screen.hourglass);
    EXPECT_FALSE(end->segnalazioneInViaggio());
}

TEST_F(Report, NoServerIsAFailure)
{
    // given an address where nothing listens
    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    pointAt(QStringLiteral("127.0.0.1:%1").arg(port));

    send(QStringLiteral("Il testo della domanda è incompleto"));

    EXPECT_EQ(screen.boxText(),
              QStringLiteral("Messaggio Non Inviato, controllare la connessione dati"));
    EXPECT_FALSE(screen.description.isEmpty());
}

TEST_F(Report, TheWindowClosesHalfASecondAfterItsAnimation)
{
    end->ApreMessaggiError();
    end->BackDaError();
    EXPECT_EQ(screen.sounds.last(), Suono::ChiudeScena);
    advance(0.48);
    EXPECT_TRUE(screen.reportShown);
    advance(0.04);
    EXPECT_FALSE(screen.reportShown);

    // reopened within the half second, it stays
    end->ApreMessaggiError();
    end->BackDaError();
    advance(0.3);
    end->ApreMessaggiError();
    advance(0.5);
    EXPECT_TRUE(screen.reportShown);
}

} // namespace
