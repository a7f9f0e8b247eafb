// The download pass as the summary's download button runs it: the engine's frame loop, its
// network, the real server on loopback, real files.
#include "BanksFixture.h"
#include "Content.h"
#include "LogCapture.h"
#include "PassHarness.h"
#include "Synthetic.h"
#include "banks/BatteryRegistry.h"
#include "banks/Texts.h"
#include "core/Connectivity.h"
#include "core/Scrambling.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

using namespace banks;

namespace {

// Each test gets its own server process, data folder and pass. The order of the members matters:
// network, config and screen are built before the pass that is given them and destroyed after it,
// and so is the scheduler for its owner.
class Pass : public BanksFixture {
protected:
    void SetUp() override
    {
        BanksFixture::SetUp();
        ASSERT_TRUE(serverData.isValid());
        serve(fixture::sourceDir() + QStringLiteral("/content"));
    }

    // Can be called again within a test to change the content. The old server is destroyed first,
    // so two processes never work on the same data folder; a plain assignment would build the new
    // one while the old still ran.
    void serve(const QString &contentDir)
    {
        server.reset();
        server = std::make_unique<ServerProcess>(serverData.path(), contentDir);
        ASSERT_GT(server->port(), 0);
        pointAt(server->port());
    }
    // Assigns to the config object that pass was given when the fixture was built. It starts again
    // from the current configuration, so a change a test made to a field, such as ProbeMarker, is
    // undone here.
    void pointAt(int port)
    {
        config = core::Config::current();
        config.ServerHost = QStringLiteral("127.0.0.1:%1").arg(port);
        config.ParolaW = QStringLiteral("http://%1/APP_BORAVIA/scarica-batteria-boravia.php")
                             .arg(config.ServerHost);
        config.ProbeUrl = QStringLiteral("http://%1/probe.html").arg(config.ServerHost);
        config.ProbeMarker = QStringLiteral("marcatore-di-prova"); // as in boravia-test.ini
        config.Parola = QString::fromUtf8(fixture::password());
    }

    // Hands the pass to the owner, then runs the engine's frames until it ends, and returns how
    // many there were. A test may call it more than once: the same pass and screen go on, with
    // what they recorded before.
    int download(DownloadRequest request)
    {
        owner.start(pass.run(std::move(request)));
        return runPass(scheduler, pass);
    }
    // A competition is asked for by its id, with the personal flag off and no subjects. The
    // personal tests write the request out instead: empty id and description, the flag on, a name
    // and the subjects.
    DownloadRequest competition(const QString &id, const QString &descrizione = "Vigili 2022")
    {
        return { id, descrizione, false, {}, {} };
    }
    QList<core::SCARICATI> registered() { return elencoBatterie(db()); }
    // Counts through apriBatteria, which also makes a file that is not there yet. Tests that
    // expect no file therefore ask QFile::exists and leave this alone.
    int stored(const QString &id)
    {
        auto file = apriBatteria(id);
        return file
            ->query<core::IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM RISPOSTE"))
            .first()
            .Count;
    }

    QTemporaryDir serverData;
    std::unique_ptr<ServerProcess> server;
    core::Config config;
    engine::QtNetwork network { { 5000, {} } };
    engine::Scheduler scheduler;
    StepOwner owner { scheduler };
    RecordingScreen screen;
    DownloadPass pass { network, config, screen };
};

TEST_F(Pass, ACompetitionYearIsImportedRegisteredAndMadeCurrent)
{
    // given the questions the server holds for 1011
    const QString contentDir = fixture::sourceDir() + QStringLiteral("/content");
    // Read from the same folder the server serves, so the expected numbers follow the content when
    // it changes.
    const auto expected = content::loadQuestions(contentDir, content::loadCatalogue(contentDir),
                                                 QStringLiteral("1011"));
    LogCapture log;

    // when the year is downloaded
    const int frames = download(competition(QStringLiteral("1011")));

    // then every question is in its file, answers 1 and 3 scrambled
    ASSERT_EQ(stored(QStringLiteral("1011")), expected.size());
    auto file = apriBatteria(QStringLiteral("1011"));
    const auto first = file->query<core::RISPOSTE>(
        QStringLiteral("SELECT * FROM RISPOSTE WHERE _id = ?"), expected.first().id);
    // The stored text is turned back with ParolaQ before it is compared. Answers count from 1 in
    // the table and from 0 in the list, so risposta1 is risposte[0].
    EXPECT_EQ(core::EncryptDecrypt(first.first().risposta1, config.ParolaQ),
              expected.first().risposte[0]);
    // and its write-ahead log, folded back on a worker, is gone: the file is whole on its own
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("1011")) + QStringLiteral("-wal")));
    // The journal mode is kept in the file, so a new connection sees it: the count is 1 for
    // 'delete' and would be 0 if the file were still in 'wal' mode.
    EXPECT_EQ(file->query<core::IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM "
                                                           "pragma_journal_mode WHERE "
                                                           "journal_mode = 'delete'"))
                  .first()
                  .Count,
              1);
    // and the battery is registered, current, stored in the preferences, and listed
    const auto list = registered();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].id_concorso, QStringLiteral("1011"));
    EXPECT_EQ(list[0].descrizione, QStringLiteral("Vigili 2022"));
    // load reads what was stored in the preferences, while screen.current is what the pass told
    // the screen: the two have to agree.
    EXPECT_EQ(CurrentBattery::load(), (CurrentBattery { "1011", "Vigili 2022" }));
    EXPECT_EQ(screen.current, (CurrentBattery { "1011", "Vigili 2022" }));
    EXPECT_EQ(screen.rebuilds, 1);
    EXPECT_EQ(screen.sounds, 1);
    // and the summary offers the next step
    EXPECT_TRUE(pass.downloaded());
    EXPECT_TRUE(screen.shown["PulsanteAvanti"]);
    EXPECT_FALSE(screen.shown["ScaricaBatteria"]);
    EXPECT_FALSE(screen.shown["PulsanteConsigli"]);
    EXPECT_FALSE(screen.shown["DownloadProgressBar"]);
    EXPECT_EQ(screen.endOfUnits, 1);
    EXPECT_FALSE(screen.awake);
    EXPECT_TRUE(screen.messages.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("inizia elaborazione")));
    EXPECT_TRUE(log.contains(QStringLiteral("fine elaborazione")));
    // 49 questions: five slices, the 0.5 s wait and the request's frames
    EXPECT_GE(frames, 5 + 30);
}

// The leftover row has an id of its own, so it would not clash with the new questions: were the
// old file reused, the count would be one too high and 999999 would still be found.
TEST_F(Pass, ANewDownloadOfAnIdStartsFromAFreshFile)
{
    // given the file an import cut short left for 1011: unlisted, with a question of its own
    apriBatteria(QStringLiteral("1011"))
        ->execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, risposta1, "
                                 "risposta2, risposta3, corretta, idconcorso, indice) VALUES "
                                 "(999999, 'X', 'avanzo', 'a', 'b', 'c', 1, '1011', -2)"));
    const QString contentDir = fixture::sourceDir() + QStringLiteral("/content");
    const auto expected = content::loadQuestions(contentDir, content::loadCatalogue(contentDir),
                                                 QStringLiteral("1011"));

    download(competition(QStringLiteral("1011")));

    // then the battery holds exactly what the server sent
    EXPECT_EQ(stored(QStringLiteral("1011")), expected.size());
    EXPECT_TRUE(
        apriBatteria(QStringLiteral("1011"))
            ->query<core::RISPOSTE>(QStringLiteral("SELECT * FROM RISPOSTE WHERE _id = ?"), 999999)
            .isEmpty());
    EXPECT_EQ(registered().size(), 1);
}

// The import hands back after every 10 questions and at the end: 10/25 = 0.4, 20/25 = 0.8, 25/25 =
// 1.0.
TEST_F(Pass, TheBarStandsAtFourTenthsEightTenthsAndOneForTwentyFiveQuestions)
{
    QTemporaryDir synthetic;
    content::writeContentFolder(content::syntheticLibrary(25), synthetic.path());
    // Replaces the server that SetUp started, once the synthetic folder has been written.
    serve(synthetic.path());

    download(competition(QStringLiteral("9001"), QStringLiteral("Sintetico")));

    EXPECT_EQ(stored(QStringLiteral("9001")), 25);
    // the bar moves at the hand-backs and goes back to 0 when the pass ends
    EXPECT_EQ(screen.bars, (QList<double> { 0.4, 0.8, 1.0, 0.0 }));
}

// Here the request itself succeeds and the server answers that it has no such battery, so there is
// no "Errore! " text as for a failed request.
TEST_F(Pass, ABatteryTheServerLacksIsReportedAndLeavesNothing)
{
    download(competition(QStringLiteral("9999")));

    EXPECT_EQ(screen.messages, QStringList { texts::databaseNonTrovato });
    EXPECT_FALSE(screen.shown["DownloadProgressBar"]);
    EXPECT_FALSE(pass.downloaded());
    EXPECT_FALSE(screen.shown.value("PulsanteAvanti"));
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("9999"))));
    // The pass also reports the missing battery to the server. The report is looked up on the
    // server's side, in its data folder, which shows that it arrived.
    const auto listed = fixture::admin(serverData.path(), { QStringLiteral("reports") });
    EXPECT_TRUE(listed.out.contains(QStringLiteral(
        "ATTENZIONE!!! Sistema Android -  Database non trovato: Id_Concorso=9999 Id_Materia")))
        << listed.out.toStdString();
}

TEST_F(Pass, AFailedRequestIsRetriedOnceAndRegistersNothing)
{
    // given a server that is gone
    const int port = server->port();
    // Nothing listens on the port any more, so both the first request and its retry fail.
    server->stop();
    pointAt(port);
    LogCapture log;

    download(competition(QStringLiteral("1011")));

    ASSERT_EQ(screen.messages.size(), 1);
    EXPECT_TRUE(screen.messages[0].startsWith(QStringLiteral("Errore! ")));
    // "Errore! " is 8 characters long with its space, so a longer message carries the cause as
    // well.
    EXPECT_GT(screen.messages[0].size(), 8) << "the error text follows";
    // Two requests fail but only the first leaves this line; the second failure becomes the
    // message on the screen. A count of 2 would mean another retry.
    int failures = 0;
    for (const QString &line : log.lines())
        failures += line.startsWith(QStringLiteral("ERRORE WWWForm: ")) ? 1 : 0;
    EXPECT_EQ(failures, 1) << "the first failure is logged, then the retry is sent";
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("1011"))));
    EXPECT_EQ(CurrentBattery::load(), CurrentBattery {});
    EXPECT_FALSE(pass.inDownload());
}

// Every connection to a battery file that the test names cannot grow past a few pages.
QByteArray limitedFile;
int limitedPages = 0;
// SQLite calls this for every connection opened in the process while it is registered. The limit
// belongs to a connection and is not kept in the file, so it has to be set anew at each opening.
int limitPages(sqlite3 *db, char **, const void *)
{
    // SQLite gives the full path of the main file, hence the comparison by its ending. Other
    // databases, such as the one that lists the batteries, keep their usual limit.
    const char *name = sqlite3_db_filename(db, "main");
    if (name && QByteArray(name).endsWith(limitedFile))
        sqlite3_exec(db, QByteArray("PRAGMA max_page_count = ") + QByteArray::number(limitedPages),
                     nullptr, nullptr, nullptr);
    // Any other result would make the opening itself fail, and the test needs the failure to come
    // later, at a write.
    return SQLITE_OK;
}

// Uses two downloads on one battery: the first succeeds and fixes the file's size, the second may
// not go beyond it. The point is that the failure also removes what the first one had put in.
TEST_F(Pass, FullStorageDropsThePersonalBatteryWithTheSubjectsAlreadyRegistered)
{
    // given a personal battery of two subjects whose first one is in already
    state->InitMateria();
    ASSERT_GE(state->MMaterie.size(), 2);
    const QString id = QStringLiteral("pers_mia");
    auto first = state->MMaterie[0];
    first->sel = true;
    download({ {}, {}, true, QStringLiteral("mia"), { first } });
    ASSERT_EQ(registered().size(), 1);
    ASSERT_EQ(CurrentBattery::load().id, id);
    // The size after the first subject becomes the limit, so the second one cannot add a single
    // page.
    const int pages = apriBatteria(id)
                          ->query<core::IntWrapper>(QStringLiteral("SELECT page_count AS Count "
                                                                   "FROM pragma_page_count()"))
                          .first()
                          .Count;

    // when the storage runs full while the second one goes in
    limitedFile = core::NomeDB(id).toUtf8();
    limitedPages = pages;
    // SQLite declares the parameter as a function without arguments but calls it with the three of
    // limitPages, so the cast is the way it is meant to be passed.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(limitPages));
    auto second = state->MMaterie[1];
    second->sel = true;
    // Both subjects are in the request, but the pass takes only those with sel raised: the first
    // is in the file already and is not asked for again.
    first->sel = false;
    download({ {}, {}, true, QStringLiteral("mia"), { first, second } });
    // The registration holds for the whole process. Left in place, it would go on limiting
    // connections in the checks below and in later tests.
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(limitPages));

    // then the message is shown and the battery is gone: file, rows, current battery
    EXPECT_EQ(screen.attentions, QStringList { texts::memoriaPiena });
    EXPECT_EQ(screen.lastType, QStringLiteral("liberareS2"));
    EXPECT_FALSE(screen.shown["DownloadProgressBar"]);
    EXPECT_FALSE(QFile::exists(fileBatteria(id)));
    EXPECT_TRUE(registered().isEmpty());
    // The row of the first subject, written by the download that succeeded, has to go too.
    EXPECT_TRUE(
        db().query<core::SCARICATI_MATERIE>(QStringLiteral("SELECT * FROM SCARICATI_MATERIE"))
            .isEmpty());
    EXPECT_EQ(CurrentBattery::load(), CurrentBattery {});
    EXPECT_EQ(screen.current, CurrentBattery {});
    // The first download had raised it, so the failed one must lower it again.
    EXPECT_FALSE(pass.downloaded());
}

TEST_F(Pass, FullStorageOfACompetitionLeavesNoFileAndNoRow)
{
    limitedFile = core::NomeDB(QStringLiteral("1011")).toUtf8();
    // SQLite does not set the limit below the present size of a file: asking for 1 page means "as
    // large as it is now", whatever the template's size.
    limitedPages = 1; // no room beyond the template's own pages
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(limitPages));
    download(competition(QStringLiteral("1011")));
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(limitPages));

    EXPECT_EQ(screen.attentions, QStringList { texts::memoriaPiena });
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("1011"))));
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_EQ(CurrentBattery::load(), CurrentBattery {});
}

TEST_F(Pass, SubjectsOfAPersonalBatteryGoIntoOneFile)
{
    state->InitMateria();
    ASSERT_GE(state->MMaterie.size(), 3);
    // Subjects 0 and 2 are selected and 1 is left out between them, so a pass that took the whole
    // list, or the first two, would fail the checks on the names.
    state->MMaterie[0]->sel = true;
    state->MMaterie[2]->sel = true;

    download({ {}, {}, true, QStringLiteral("mia batteria quiz"), state->MMaterie });

    const auto list = registered();
    ASSERT_EQ(list.size(), 1);
    // The id is "pers_" followed by the name as it was given, spaces included.
    EXPECT_EQ(list[0].id_concorso, QStringLiteral("pers_mia batteria quiz"));
    EXPECT_EQ(list[0].descrizione, QStringLiteral("mia batteria quiz"));
    // Sorted so that rows can be compared by position, which relies on subject 0 coming before
    // subject 2 by name.
    const auto materie = db().query<core::SCARICATI_MATERIE>(
        QStringLiteral("SELECT * FROM SCARICATI_MATERIE ORDER BY name"));
    ASSERT_EQ(materie.size(), 2);
    EXPECT_EQ(materie[0].name, state->MMaterie[0]->name);
    EXPECT_EQ(materie[1].name, state->MMaterie[2]->name);
    EXPECT_FALSE(materie[0].id_concorsoReale.isEmpty());
    auto file = apriBatteria(list[0].id_concorso);
    const auto subjects = file->query<core::IntWrapper>(
        QStringLiteral("SELECT COUNT(DISTINCT idmateria) AS Count FROM RISPOSTE"));
    // Two distinct subjects among the questions of one file show that the second import added to
    // the first and did not start the file over.
    EXPECT_EQ(subjects.first().Count, 2);
    EXPECT_TRUE(pass.downloaded());
    // One sound for each subject imported, where a competition year gives one in all.
    EXPECT_EQ(screen.sounds, 2);
}

TEST_F(Pass, ADatabaseErrorInThePersonalPathEndsThePassWithItsFlagsLowered)
{
    // given: a subject selected, then the main file's subject table gone
    state->InitMateria();
    ASSERT_GE(state->MMaterie.size(), 1);
    state->MMaterie[0]->sel = true;
    // Dropped only once the list of subjects is filled and one is selected, so the error arises
    // inside the pass and not while the test prepares.
    db().executeScript(QStringLiteral("DROP TABLE materie_concorsi"));
    LogCapture log;
    // when
    download({ {}, {}, true, QStringLiteral("mia batteria quiz"), state->MMaterie });
    // then: the failure is logged and told, the summary is not left locked nor the screen kept
    // awake
    EXPECT_FALSE(pass.inDownload());
    EXPECT_FALSE(screen.awake);
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const QString &line) {
        return line.startsWith(QStringLiteral("Download pass failed:"))
            && line.contains(QStringLiteral("materie_concorsi"));
    }));
    EXPECT_EQ(screen.attentions, QStringList { texts::importazioneNonRiuscita });
    EXPECT_FALSE(screen.shown.value("DownloadProgressBar"));
    EXPECT_TRUE(registered().isEmpty());
}

TEST_F(Pass, ProbeReadsTheMarkerAndGivesUpOnADeadServer)
{
    EXPECT_TRUE(core::isInternetAvailable(network, config));
    // The same page still answers, but without the marker asked for: a reply alone does not count
    // as being connected.
    config.ProbeMarker = QStringLiteral("altro-marcatore");
    EXPECT_FALSE(core::isInternetAvailable(network, config));

    const int port = server->port();
    server->stop();
    // Also puts the right marker back, so the next failure comes from the dead server and not from
    // the marker changed above.
    pointAt(port);
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(core::isInternetAvailable(network, config));
    // The probe blocks its caller, so the time it takes to give up is bounded as well: under 3.5
    // s.
    EXPECT_LT(waited.elapsed(), 3500);
}

} // namespace
