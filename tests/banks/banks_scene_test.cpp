// The question-bank windows of the main screen, offscreen on the virtual clock, against the
// real server on loopback (real content) and real files.
#include "AppScene.h"
#include "FaultyVfs.h"
#include "ScriptedServer.h"
#include "ServerProcess.h"
#include "Synthetic.h"
#include "banks/BatteryRegistry.h"
#include "banks/Texts.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "engine/scene/WindowInput.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Window.h"
#include "mainmenu/MenuMain.h"

#include <QFile>
#include <sqlite3.h>

using engine::Widget;
using namespace banks;

namespace {

// Each test here starts a real server process on a temporary data folder, points the configuration
// at its port, prepares the device's databases if it needs to, and then opens the Main scene. From
// there the test acts through action names and widget names and moves the virtual clock by hand.
// Because animations follow that clock while the server answers in real time, tests use advance()
// for window changes and frameUntil() for network results. Rows written to the database behind an
// open screen reach its lists through initBatterie.
class BanksScene : public AppScene {
protected:
    void SetUp() override
    {
        AppScene::SetUp();
        ASSERT_TRUE(serverData.isValid());
        server = std::make_unique<ServerProcess>(serverData.path(), contentDir());
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // to use a server without a port.
        ASSERT_GT(server->port(), 0);
        // The port is known only once the process runs, so the configuration follows the server's
        // start.
        pointAt(server->port(), server->port());
    }
    static QString contentDir() { return fixture::sourceDir() + QStringLiteral("/content"); }

    // The probe and the reports at `probe`, the downloads at `download`.
    void pointAt(int probe, int download)
    {
        // Edits a copy, so the fields not set here keep their values; setCurrent below puts the
        // whole copy in force.
        core::Config config = core::Config::current();
        config.ServerHost = QStringLiteral("127.0.0.1:%1").arg(probe);
        config.ParolaW
            = QStringLiteral("http://127.0.0.1:%1/APP_BORAVIA/scarica-batteria-boravia.php")
                  .arg(download);
        config.ProbeUrl = QStringLiteral("http://127.0.0.1:%1/probe.html").arg(probe);
        config.ProbeMarker = QStringLiteral("marcatore-di-prova");
        config.Parola = QString::fromUtf8(fixture::password());
        core::Config::setCurrent(config);
    }

    mainmenu::MenuMain &open(QSize size = phone)
    {
        start(QStringLiteral("Main"), size);
        menu = app().engine().scenes().controller<mainmenu::MenuMain>();
        EXPECT_NE(menu, nullptr);
        app().frames(3);
        return *menu;
    }
    Widget w(const QString &name) { return app().find(name); }
    // True when the widget and the parents above it are active. A control inside a closed window
    // is not shown even if its own flag is on; tests that mean the flag alone ask isActive().
    bool shown(const QString &name) { return w(name).isActiveInHierarchy(); }
    // Taps the control on screen that calls the action, through the window.
    void press(const char *action) { ASSERT_TRUE(app().tapAction(QString::fromLatin1(action))); }
    // Runs an operation that the screen's own code or a hook calls, not a control.
    void run(const char *action)
    {
        ASSERT_TRUE(app().engine().scenes().invoke(QString::fromLatin1(action))) << action;
    }
    // Runs two frames before the capture, so it moves the screen on a little. Tests that must
    // catch a passing state, such as a download half done, call app().screenshot directly.
    void shot(const char *name)
    {
        app().frames(2);
        app().screenshot(QStringLiteral("banks_%1.png").arg(QLatin1String(name)));
    }
    // Frames while the server answers in real time, until `done` (at most 20 s).
    template<class Done> bool frameUntil(Done done)
    {
        QElapsedTimer real;
        real.start();
        while (!done() && real.elapsed() < 20000) {
            // Lets Qt deliver pending events, for about 5 ms at most, before the next frame is
            // run.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            app().frame();
        }
        return done();
    }
    // The names of the grid's children in their order. Rows of bodies, years and batteries are
    // named by id (ENT01, 1011), rows of competitions by the competition's name.
    QStringList rowNames(const QString &grid)
    {
        QStringList names;
        for (const Widget &row : w(grid).children())
            names.append(row.name());
        return names;
    }
    // The first row with that name, or an empty Widget, which tests as false; tap() relies on that
    // to report a missing row instead of clicking nothing.
    Widget row(const QString &grid, const QString &name)
    {
        for (const Widget &r : w(grid).children())
            if (r.name() == name)
                return r;
        return {};
    }
    // The default button selects the row; "ButtonRemove" on a battery's row starts its deletion
    // instead.
    void tap(const QString &grid, const QString &name, const char *button = "Button")
    {
        const Widget r = row(grid, name);
        ASSERT_TRUE(r) << name.toStdString() << " in " << grid.toStdString();
        app().click(r.find(QString::fromLatin1(button)));
    }
    // Walks the chain to the summary of a competition year (to the year list without one).
    void toSummary(const QString &ente, const QString &concorso, const QString &anno = {})
    {
        press("ApreBatterie");
        app().advance(0.6);
        press("ApreMessageBat_Selez");
        app().advance(0.6);
        press("ApreMessageBat_Ente");
        app().advance(0.6);
        tap(QStringLiteral("GridEnte"), ente);
        app().advance(0.6);
        tap(QStringLiteral("GridConcorso"), concorso);
        app().advance(0.6);
        if (anno.isEmpty())
            return;
        tap(QStringLiteral("GridAnno"), anno);
        app().advance(0.6);
    }
    // The main database before the application runs: a state object of the test's own.
    core::Connection mainDb()
    {
        std::unique_ptr<core::GlobalGen> own;
        if (!core::GlobalGen::instance())
            own = std::make_unique<core::GlobalGen>();
        core::Basedati db(core::NomeDB(QString()));
        EXPECT_TRUE(db.con);
        // The connection is moved out because db and the temporary state object end with this
        // function; the caller owns it from here on.
        return std::move(*db.con);
    }
    // Follows the same rule as mainDb() for the state object, and passes on an empty optional if
    // the battery's database cannot be had.
    std::optional<core::Connection> batteryDb(const QString &id)
    {
        std::unique_ptr<core::GlobalGen> own;
        if (!core::GlobalGen::instance())
            own = std::make_unique<core::GlobalGen>();
        return apriBatteria(id);
    }
    QList<core::SCARICATI> registered()
    {
        core::Connection db = mainDb();
        return elencoBatterie(db);
    }
    // Puts a battery on the device without a download: first its own file with the questions, then
    // its row in the main database. Identical questions will do, since the tests depend on how
    // many there are and not on what they say.
    void addBattery(const QString &id, const QString &descrizione, int questions)
    {
        {
            // The block ends this connection's life before the main database is opened and the
            // battery is registered.
            auto file = batteryDb(id);
            for (int i = 1; i <= questions; ++i)
                file->execute(
                    QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, "
                                   "risposta1, risposta2, risposta3, corretta, "
                                   "idconcorso) VALUES (?, 'M', 't', 'a', 'b', 'c', 1, ?)"),
                    i, id);
        }
        core::Connection db = mainDb();
        registraBatteria(db, id, descrizione);
    }
    // Adds one more year to a competition the catalogue already has. Body and name are fixed and
    // equal to those of the existing rows, so a row with id 1013 and year 2024 appears in the same
    // year list as 1011 and 1012. It touches the device's catalogue only; the server's content
    // stays as it was.
    void addCatalogueRow(const QString &id, const QString &anno)
    {
        // The doubled apostrophe is SQL's way to write a single one inside a quoted string.
        mainDb().execute(QStringLiteral("INSERT INTO CONCORSI (id, id_ente, ente, name, anno, "
                                        "complete_name) VALUES (?, 'ENT01', 'Ministero "
                                        "dell''Interno', 'Vigile del fuoco', ?, ?)"),
                         id, anno, QStringLiteral("Vigile del fuoco – concorso ") + anno);
    }
    QString boxText() { return w(QStringLiteral("MessageBoxText")).text(); }

    // Declared before the server because members are destroyed in reverse order: the server object
    // goes first, and the folder it works in is removed afterwards.
    QTemporaryDir serverData;
    std::unique_ptr<ServerProcess> server;
    // Not owned. It is set by open() and belongs to the scene then loaded, so a test that loads
    // the scene again must fetch it anew.
    mainmenu::MenuMain *menu = nullptr;
};

// Follows one download from an empty device to a registered, current battery, checking at each
// window both what appears and what goes away. The middle part needs the download to be seen while
// it runs, so the order of waits and presses matters.
TEST_F(BanksScene, ACompetitionIsDownloadedThroughTheWholeChain)
{
    // given a fresh device
    open();
    press("ApreBatterie");
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBatterie")));
    // The main panel is hidden while the battery windows are open and comes back at the end of the
    // flow.
    EXPECT_FALSE(shown(QStringLiteral("WindowPanel")));
    shot("01_batterie_vuote");

    // when the user walks the chain
    press("ApreMessageBat_Selez");
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Selez")));
    EXPECT_FALSE(shown(QStringLiteral("MessageBatterie")));
    shot("02_selez");
    app().click(w(QStringLiteral("SceltaConcorso")));
    app().advance(0.6);
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Selez")));
    EXPECT_EQ(rowNames(QStringLiteral("GridEnte")),
              (QStringList { "ENT01", "ENT02", "ENT03", "ENT04", "ENT05" }));
    EXPECT_EQ(row(QStringLiteral("GridEnte"), QStringLiteral("ENT01")).child(0).text(),
              QStringLiteral("Ministero dell'Interno"));
    shot("03_ente");
    tap(QStringLiteral("GridEnte"), QStringLiteral("ENT01"));
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Concorso")));
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Ente")));
    EXPECT_EQ(rowNames(QStringLiteral("GridConcorso")),
              (QStringList { "Vigile del fuoco", "Agente della Polizia di Stato" }));
    shot("04_concorso");
    tap(QStringLiteral("GridConcorso"), QStringLiteral("Vigile del fuoco"));
    app().advance(0.6);
    // The row's name carries the id that the download will ask for, while its first child shows
    // the year to the user.
    EXPECT_EQ(rowNames(QStringLiteral("GridAnno")), (QStringList { "1011", "1012" }));
    EXPECT_EQ(row(QStringLiteral("GridAnno"), QStringLiteral("1011")).child(0).text(),
              QStringLiteral("2022"));
    shot("05_anno");
    tap(QStringLiteral("GridAnno"), QStringLiteral("1011"));
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Riepilogo")));
    const QString titolo = QStringLiteral(
        "Concorso pubblico per Vigile del fuoco - Corpo Nazionale dei Vigili del Fuoco 2022");
    EXPECT_EQ(w(QStringLiteral("Testo_Riepilogo")).text(), titolo);
    // Before a download the summary offers the download button alone. The guide's button belongs
    // to the running pass and the next-step button to the time after it.
    EXPECT_TRUE(shown(QStringLiteral("ScaricaBatteria")));
    EXPECT_FALSE(shown(QStringLiteral("PulsanteAvanti")));
    EXPECT_FALSE(shown(QStringLiteral("PulsanteConsigli")));
    shot("06_riepilogo");

    // and downloads the year, reading the guide meanwhile
    press("ScaricaConcorso");
    // Both limits are strict so that the wait ends in the middle of the pass: the bar is at 0
    // before it and again after it, and 1 means that the questions are all in.
    ASSERT_TRUE(frameUntil([&] {
        const double v = w(QStringLiteral("DownloadProgressBar")).value();
        return v > 0.3 && v < 1;
    }));
    EXPECT_TRUE(shown(QStringLiteral("PulsanteConsigli")));
    EXPECT_TRUE(app().device().keepAwake());
    // Taken without shot(), whose extra frames would carry the download further.
    app().screenshot(QStringLiteral("banks_07_download_in_corso.png"));
    press("ScaricaConcorso"); // ignored while the pass runs
    press("BackMessageBat_Riepilogo"); // ignored too
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Riepilogo")));
    app().click(w(QStringLiteral("PulsanteConsigli")));
    app().advance(0.6);
    EXPECT_TRUE(w(QStringLiteral("TestoDescrizione"))
                    .text()
                    .startsWith(QStringLiteral("[1d2cb2]In questa fase lo scorrimento")));
    EXPECT_TRUE(
        w(QStringLiteral("TestoDescrizione")).text().contains(QStringLiteral("10 CONSIGLI")));
    app().screenshot(QStringLiteral("banks_08_guida_durante_download.png"));
    // Asks the button's own flag, so the wait ends when the download does, whether or not the open
    // guide hides the summary's controls.
    ASSERT_TRUE(frameUntil([&] { return w(QStringLiteral("PulsanteAvanti")).isActive(); }));
    app().advance(0.6);
    press("BackMessageBat_Descrizione");
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Riepilogo")));
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Descrizione")));

    // then the battery is in, registered, current and listed with its green mark
    EXPECT_FALSE(shown(QStringLiteral("ScaricaBatteria")));
    EXPECT_FALSE(shown(QStringLiteral("PulsanteConsigli")));
    EXPECT_FALSE(shown(QStringLiteral("DownloadProgressBar")));
    EXPECT_FALSE(app().device().keepAwake());
    // The same button carries another text after a failed request, so the text tells the two
    // outcomes apart.
    EXPECT_EQ(w(QStringLiteral("PulsanteAvanti")).text(), texts::avantiScaricata);
    shot("09_scaricata");
    const auto list = registered();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].id_concorso, QStringLiteral("1011"));
    EXPECT_EQ(list[0].descrizione, titolo);
    // The expected number is counted from the same content folder the server reads, so the check
    // follows the content when it changes.
    EXPECT_EQ(numeroDomande(QStringLiteral("1011")),
              content::loadQuestions(contentDir(), content::loadCatalogue(contentDir()),
                                     QStringLiteral("1011"))
                  .size());
    // The downloaded battery becomes the current one without being selected by hand.
    EXPECT_EQ(CurrentBattery::load(), (CurrentBattery { "1011", titolo }));
    EXPECT_EQ(w(QStringLiteral("LabelBatteriaSelezionata")).text(), titolo);
    EXPECT_EQ(rowNames(QStringLiteral("GridBatteria")), QStringList { "1011" });
    // The fourth child is the row's mark: green for the current battery, white for the others.
    EXPECT_EQ(row(QStringLiteral("GridBatteria"), "1011").child(3).color(),
              QColor::fromRgbF(0, 1, 0, 1));
    EXPECT_TRUE(app().audio().clipsPlayed().contains(g().SuonoQuizSuperato));

    // and the next step (here the back key's action) closes the flow on the main panel
    press("BackMessageBat_Riepilogo");
    app().advance(0.6);
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Riepilogo")));
    EXPECT_FALSE(shown(QStringLiteral("MessageBatterie")));
    EXPECT_TRUE(shown(QStringLiteral("WindowPanel")));
    // isActive() and not shown(), because the summary around the button is closed: what counts is
    // that the button is on again for the next download.
    EXPECT_TRUE(w(QStringLiteral("ScaricaBatteria")).isActive());
    press("ApreBatterie");
    app().advance(0.6);
    shot("10_batterie");
}

// The list is the catalogue's years less the registered ones: with 1011, 1012 and 1013 in the
// catalogue and 1012 on the device, 1011 and 1013 remain.
TEST_F(BanksScene, TheYearListLeavesOutDownloadedYearsAndReturnsWhenNoneIsLeft)
{
    addCatalogueRow(QStringLiteral("1013"), QStringLiteral("2024"));
    addBattery(QStringLiteral("1012"), QStringLiteral("Vigili 2023"), 3);
    open();
    toSummary(QStringLiteral("ENT01"), QStringLiteral("Vigile del fuoco"));
    EXPECT_EQ(rowNames(QStringLiteral("GridAnno")), (QStringList { "1011", "1013" }));
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));

    // with every year on the device, the message and, 0.6 s later, the competitions again
    addBattery(QStringLiteral("1011"), QStringLiteral("Vigili 2022"), 3);
    addBattery(QStringLiteral("1013"), QStringLiteral("Vigili 2024"), 3);
    // The two batteries were written straight to the database, so the screen is told to read its
    // list again.
    run("initBatterie");
    app().frames(3);
    press("BackMessageBat_Anno");
    app().advance(0.6);
    tap(QStringLiteral("GridConcorso"), QStringLiteral("Vigile del fuoco"));
    // Three frames only: the empty list and its message must be seen before the timed return to
    // the competitions.
    app().frames(3);
    EXPECT_TRUE(rowNames(QStringLiteral("GridAnno")).isEmpty());
    EXPECT_TRUE(shown(QStringLiteral("MessageBox")));
    EXPECT_EQ(w(QStringLiteral("MessageTitoloBoxText")).text(), QStringLiteral("Attenzione"));
    EXPECT_EQ(boxText(), texts::anniGiaScaricati);
    shot("11_anni_gia_scaricati");
    // The first wait passes the 0.6 s delay before the return, the second lets the windows change.
    app().advance(0.7);
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Concorso")));
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Anno")));
}

TEST_F(BanksScene, ABatteryTheServerLacksShowsItsMessageAndIsReported)
{
    // The device's catalogue offers 1019 but the server's content has no such battery, so the
    // request is answered with a refusal and not with questions.
    addCatalogueRow(QStringLiteral("1019"), QStringLiteral("2025"));
    open();
    toSummary(QStringLiteral("ENT01"), QStringLiteral("Vigile del fuoco"), QStringLiteral("1019"));
    press("ScaricaConcorso");
    ASSERT_TRUE(frameUntil([&] { return shown(QStringLiteral("MessageBox")); }));
    app().advance(0.2);
    EXPECT_EQ(boxText(), QStringLiteral("Database non trovato!"));
    // The message has nothing to decide, so it offers no cancel button.
    EXPECT_FALSE(shown(QStringLiteral("ButtonAnnulla")));
    EXPECT_FALSE(shown(QStringLiteral("DownloadProgressBar")));
    // The download stays on offer here, unlike after a failed connection, where the flow moves on
    // to the next step.
    EXPECT_TRUE(shown(QStringLiteral("ScaricaBatteria")));
    shot("12_non_trovato");
    // The report reaches the server in its own time, so the server's admin tool is asked
    // repeatedly until the line for 1019 is there.
    ASSERT_TRUE(frameUntil([&] {
        return fixture::admin(serverData.path(), { QStringLiteral("reports") })
            .out.contains(QStringLiteral("Id_Concorso=1019 Id_Materia"));
    }));
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("1019"))));
}

TEST_F(BanksScene, AFailedRequestShowsItsErrorAndRegistersNothing)
{
    // the probe answers, the download endpoint does not
    pointAt(server->port(), 9);
    open();
    toSummary(QStringLiteral("ENT01"), QStringLiteral("Vigile del fuoco"), QStringLiteral("1011"));
    press("ScaricaConcorso");
    ASSERT_TRUE(frameUntil([&] { return shown(QStringLiteral("MessageBox")); }));
    EXPECT_EQ(boxText(), QStringLiteral("Errore! Il server ha rifiutato la connessione"));
    shot("13_errore");
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("1011"))));
    // A failed download leaves no battery current, not just none registered.
    EXPECT_EQ(w(QStringLiteral("LabelBatteriaSelezionata")).text(), QString());

    // the flow goes on to its next step, whose button says the download did not succeed
    EXPECT_TRUE(shown(QStringLiteral("PulsanteAvanti")));
    EXPECT_EQ(w(QStringLiteral("PulsanteAvanti")).text(), texts::avantiNonRiuscito);
    press("MessaggioOk");
    app().advance(0.6);
    shot("13b_errore_avanti");
}

// Here the probe itself fails, so the pass never begins: no guide button appears and the download
// button stays. With a working probe and a refused download the flow goes on to its next step
// instead.
TEST_F(BanksScene, WithoutConnectionNothingStarts)
{
    open();
    toSummary(QStringLiteral("ENT01"), QStringLiteral("Vigile del fuoco"), QStringLiteral("1011"));
    // Stopped only at the summary, so that the download is the first thing to meet the missing
    // server.
    server->stop();
    press("ScaricaConcorso");
    app().frames(2);
    EXPECT_EQ(boxText(), QStringLiteral("Connessione mancante.\n\nAttivare la connessione"));
    EXPECT_FALSE(shown(QStringLiteral("PulsanteConsigli")));
    EXPECT_TRUE(shown(QStringLiteral("ScaricaBatteria")));
}

// Kept outside the function because SQLite gives such a callback no argument of the caller's own;
// it names the one file to limit.
QByteArray limitedFile;
// SQLite calls this for each connection opened in the process while it is registered, so it must
// pick out the battery's file and leave the main database alone.
int limitPages(sqlite3 *db, char **, const void *)
{
    // SQLite gives the full path, hence the comparison by ending; the name can be null, which is
    // checked first.
    const char *name = sqlite3_db_filename(db, "main");
    if (name && QByteArray(name).endsWith(limitedFile))
        sqlite3_exec(db, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
    // An error code here would make the opening itself fail, which is a different case from full
    // storage.
    return SQLITE_OK;
}

// Checks that an import stopped for lack of space is undone: after the message there is no file,
// no row and no entry in the list.
TEST_F(BanksScene, FullStorageShowsItsMessageAndLeavesNoFileAndNoRow)
{
    open();
    toSummary(QStringLiteral("ENT01"), QStringLiteral("Vigile del fuoco"), QStringLiteral("1011"));
    limitedFile = core::NomeDB(QStringLiteral("1011")).toUtf8();
    // The cast only fits the declared parameter type; SQLite calls the function with the three
    // arguments it really takes.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(limitPages));
    press("ScaricaConcorso");
    const bool ended = frameUntil([&] { return shown(QStringLiteral("MessageBox")); });
    // Cancelled before the wait's result is asserted: the registration holds for the whole
    // process, and an ASSERT that returned first would leave it active for the tests that follow.
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(limitPages));
    ASSERT_TRUE(ended);
    EXPECT_EQ(w(QStringLiteral("MessageTitoloBoxText")).text(), QStringLiteral("Attenzione"));
    EXPECT_EQ(boxText(), texts::memoriaPiena);
    // The box records which kind of message it is showing; this kind belongs to the request to
    // free some space.
    EXPECT_EQ(menu->messageBox().tipoMsgBox(), QStringLiteral("liberareS2"));
    EXPECT_FALSE(shown(QStringLiteral("DownloadProgressBar")));
    shot("14_memoria_piena");
    app().advance(1);
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("1011"))));
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_TRUE(rowNames(QStringLiteral("GridBatteria")).isEmpty());
    press("MessaggioOk");
    app().advance(0.6);
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));
}

TEST_F(BanksScene, AStorageThatFailsOtherwiseShowsItsOwnMessage)
{
    open();
    toSummary(QStringLiteral("ENT01"), QStringLiteral("Vigile del fuoco"), QStringLiteral("1011"));
    // Makes writes to the battery's write-ahead log fail with an I/O error. That is not SQLite's
    // "full" result, so the general import message must come and not the one about space. The
    // object stays alive to the end of the test.
    FaultyVfs failing({ "basedati_1011.db-wal", FaultyVfs::Call::Write, SQLITE_IOERR_WRITE, EIO });
    press("ScaricaConcorso");
    ASSERT_TRUE(frameUntil([&] { return shown(QStringLiteral("MessageBox")); }));
    EXPECT_EQ(w(QStringLiteral("MessageTitoloBoxText")).text(), QStringLiteral("Attenzione"));
    EXPECT_EQ(boxText(), texts::importazioneNonRiuscita);
    EXPECT_FALSE(shown(QStringLiteral("DownloadProgressBar")));
    shot("14_importazione_non_riuscita");
    app().advance(1);
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("1011"))));
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_TRUE(shown(QStringLiteral("ScaricaBatteria"))) << "the user can start again";
    press("MessaggioOk");
    app().advance(0.6);
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));
}

// The exact sequence of bar values matters, so the server gets a made-up library of 25 questions
// in place of the real content.
TEST_F(BanksScene, TheBarStandsAtFourTenthsEightTenthsAndOneForTwentyFiveQuestions)
{
    QTemporaryDir synthetic;
    content::writeContentFolder(content::syntheticLibrary(25), synthetic.path());
    // Reset first because assigning a new process directly would start it before the old one
    // ended, and both would work on the same data folder.
    server.reset();
    server = std::make_unique<ServerProcess>(serverData.path(), synthetic.path());
    // The new process has its own port, so the configuration is set again.
    pointAt(server->port(), server->port());
    // The battery exists on the server; this row lets the user reach it through the device's
    // catalogue.
    addCatalogueRow(QStringLiteral("9001"), QStringLiteral("2030"));
    open();
    toSummary(QStringLiteral("ENT01"), QStringLiteral("Vigile del fuoco"), QStringLiteral("9001"));
    press("ScaricaConcorso");
    QList<double> values;
    ASSERT_TRUE(frameUntil([&] {
        const double v = w(QStringLiteral("DownloadProgressBar")).value();
        // Keeps a value only when it differs from the last one, so neither the number of frames
        // spent at it nor the repeated last call of the condition changes the list.
        if (values.isEmpty() || values.last() != v)
            values.append(v);
        return w(QStringLiteral("PulsanteAvanti")).isActive();
    }));
    // The values match progress told at 10, 20 and 25 questions: 10/25 is 0.4, 20/25 is 0.8 and
    // 25/25 is 1. The zeros are the bar before the pass and its reset afterwards.
    EXPECT_EQ(values, (QList<double> { 0.0, 0.4, 0.8, 1.0, 0.0 }));
    EXPECT_EQ(numeroDomande(QStringLiteral("9001")), 25);
}

// The exam cannot ask more questions than the chosen battery holds: from 80 it drops to 20 for the
// battery of 20.
TEST_F(BanksScene, SelectionMakesABatteryCurrentAndShrinksTheExam)
{
    addBattery(QStringLiteral("1011"), QStringLiteral("Vigili 2022"), 20);
    addBattery(QStringLiteral("1021"), QStringLiteral("Agenti 2022"), 120);
    open();
    EXPECT_EQ(g().NrDomandeQuiz, 80);
    press("ApreBatterie");
    app().advance(0.6);
    EXPECT_EQ(rowNames(QStringLiteral("GridBatteria")), (QStringList { "1021", "1011" }));
    tap(QStringLiteral("GridBatteria"), QStringLiteral("1011"));
    app().advance(0.6);
    EXPECT_EQ(CurrentBattery::load(), (CurrentBattery { "1011", "Vigili 2022" }));
    EXPECT_EQ(w(QStringLiteral("LabelBatteriaSelezionata")).text(), QStringLiteral("Vigili 2022"));
    EXPECT_FALSE(shown(QStringLiteral("MessageBatterie")));
    EXPECT_TRUE(shown(QStringLiteral("WindowPanel")));
    EXPECT_EQ(g().NrDomandeQuiz, 20);
    // The reduced number is stored in the preferences as well as in the running state.
    EXPECT_EQ(core::Preferenze::getInt(core::Pref::DomandeQuiz), 20);
    const QColor verde = QColor::fromRgbF(0, 1, 0, 1);
    EXPECT_EQ(row(QStringLiteral("GridBatteria"), "1011").child(3).color(), verde);
    EXPECT_EQ(row(QStringLiteral("GridBatteria"), "1021").child(3).color(), QColor(Qt::white));
}

// Deletes a battery that is not current, abandons a deletion, then deletes the current one. The
// three cases share one device, so each starts from what the former left.
TEST_F(BanksScene, DeletingAnotherBatteryThenTheCurrentOne)
{
    addBattery(QStringLiteral("1011"), QStringLiteral("Vigili 2022"), 3);
    addBattery(QStringLiteral("1021"), QStringLiteral("Agenti 2022"), 3);
    // Saved before the scene opens, so that the screen starts with 1011 as its current battery.
    CurrentBattery { "1011", "Vigili 2022" }.save();
    open();
    press("ApreBatterie");
    app().advance(0.6);
    shot("15_batterie_due");

    // the other battery: two confirmations, the second one red
    tap(QStringLiteral("GridBatteria"), QStringLiteral("1021"), "ButtonRemove");
    app().frames(2);
    EXPECT_EQ(boxText(), texts::confermaElimina(QStringLiteral("Agenti 2022")));
    EXPECT_TRUE(shown(QStringLiteral("ButtonAnnulla")));
    shot("16_elimina_1");
    press("MessaggioOk");
    // The second question comes only after the first box has gone, so the wait covers both.
    app().advance(0.8);
    EXPECT_EQ(boxText(), texts::confermaElimina2);
    EXPECT_EQ(w(QStringLiteral("MessageBox")).find(QStringLiteral("Windows")).color(),
              QColor::fromRgbF(0.8, 0, 0, 1));
    EXPECT_TRUE(app().audio().clipsPlayed().contains(g().SuonoErrore));
    shot("17_elimina_2");
    press("MessaggioOk");
    app().advance(0.8);
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("1021"))));
    EXPECT_EQ(rowNames(QStringLiteral("GridBatteria")), QStringList { "1011" });
    // Deleting 1021 must not disturb the choice of 1011.
    EXPECT_EQ(CurrentBattery::load(), (CurrentBattery { "1011", "Vigili 2022" }));
    EXPECT_EQ(w(QStringLiteral("LabelBatteriaSelezionata")).text(), QStringLiteral("Vigili 2022"));
    // The box is shared with ordinary messages, so its white background and the cancel button's
    // colour must return once the red question is over.
    EXPECT_EQ(w(QStringLiteral("MessageBox")).find(QStringLiteral("Windows")).color(),
              QColor::fromRgbF(1, 1, 1, 1));
    EXPECT_EQ(w(QStringLiteral("ButtonAnnulla")).color(), QColor(QStringLiteral("#8a94a6")));

    // Annulla abandons a deletion
    tap(QStringLiteral("GridBatteria"), QStringLiteral("1011"), "ButtonRemove");
    press("MessaggioAnnulla");
    // Longer than the 0.8 s after which the second question would stand on screen, so a deletion
    // that went on in spite of the cancel would show up.
    app().advance(1.5);
    EXPECT_TRUE(QFile::exists(fileBatteria(QStringLiteral("1011"))));

    // the current battery: none is current afterwards
    tap(QStringLiteral("GridBatteria"), QStringLiteral("1011"), "ButtonRemove");
    press("MessaggioOk");
    app().advance(0.8);
    press("MessaggioOk");
    app().advance(0.8);
    EXPECT_TRUE(registered().isEmpty());
    // With the current battery gone the stored choice is empty too, and does not name a file that
    // no longer exists.
    EXPECT_EQ(CurrentBattery::load(), CurrentBattery {});
    EXPECT_EQ(w(QStringLiteral("LabelBatteriaSelezionata")).text(), QString());
    EXPECT_TRUE(rowNames(QStringLiteral("GridBatteria")).isEmpty());
}

// The red box's step waits for the box to go; the screen may go first, and the application
// with it.
TEST_F(BanksScene, TheScreenCanGoWhileTheRedBoxWaits)
{
    addBattery(QStringLiteral("1011"), QStringLiteral("Vigili 2022"), 3);
    open();
    press("ApreBatterie");
    app().advance(0.6);
    tap(QStringLiteral("GridBatteria"), QStringLiteral("1011"), "ButtonRemove");
    press("MessaggioOk");
    app().advance(0.8);
    ASSERT_EQ(boxText(), texts::confermaElimina2);

    // Loading the scene again takes away the old screen while its red box is open. The new screen
    // must start with its normal colours, and the deletion not yet confirmed must not happen.
    ASSERT_TRUE(app().load(QStringLiteral("Main")));
    app().frames(3);
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));
    EXPECT_EQ(w(QStringLiteral("ButtonAnnulla")).color(), QColor(QStringLiteral("#8a94a6")));
    EXPECT_TRUE(QFile::exists(fileBatteria(QStringLiteral("1011"))));

    // and the engine ends while the new screen's red box waits
    menu = app().engine().scenes().controller<mainmenu::MenuMain>();
    press("ApreBatterie");
    app().advance(0.6);
    tap(QStringLiteral("GridBatteria"), QStringLiteral("1011"), "ButtonRemove");
    press("MessaggioOk");
    app().advance(0.8);
    // The test ends with the box still open on purpose: closing the engine in that state is the
    // last thing tried.
    EXPECT_EQ(boxText(), texts::confermaElimina2);
}

// The limit is tested from both sides: with 14 registered batteries another may be chosen, with 15
// the kind dialog stays shut and a message explains why.
TEST_F(BanksScene, FourteenBatteriesOpenTheKindDialogFifteenDoNot)
{
    for (int i = 0; i < 14; ++i) {
        core::Connection db = mainDb();
        // Only rows are registered, with ids 3000 to 3013 and no question files, so it is the rows
        // that count towards the limit.
        registraBatteria(db, QString::number(3000 + i), QStringLiteral("Batteria %1").arg(i));
    }
    open();
    press("ApreBatterie");
    app().advance(0.6);
    press("ApreMessageBat_Selez");
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Selez")));
    EXPECT_FALSE(shown(QStringLiteral("MessageBox")));

    press("BackMessageBat_Selez");
    app().advance(0.6);
    {
        core::Connection db = mainDb();
        // The screen is not told to read its list again, so the test also requires that the check
        // on the next press notice a row added since the window opened.
        registraBatteria(db, QStringLiteral("3014"), QStringLiteral("Batteria 14"));
    }
    press("ApreMessageBat_Selez");
    app().advance(0.6);
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Selez")));
    EXPECT_TRUE(shown(QStringLiteral("MessageBatterie")));
    EXPECT_EQ(w(QStringLiteral("MessageTitoloBoxText")).text(), QStringLiteral("Attenzione"));
    EXPECT_EQ(boxText(), texts::troppeBatterie);
    shot("18_quindici");
}

TEST_F(BanksScene, TheGuideFromTheMainScreenHasNoNoticeAndClosesAlone)
{
    open();
    press("ApreBatterie");
    app().advance(0.6);
    // This action opens the guide on its own. The one used during a download puts a coloured
    // notice before the text and leads back to the summary when it closes.
    press("ApreMessageBat_Descrizione2");
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Descrizione")));
    EXPECT_TRUE(w(QStringLiteral("TestoDescrizione"))
                    .text()
                    .startsWith(QStringLiteral("[-][b]10 CONSIGLI")));
    // Zero is the top of the text, where the guide must open.
    EXPECT_DOUBLE_EQ(w(QStringLiteral("VerticalScrollDes")).value(), 0);
    shot("19_guida");
    press("BackMessageBat_Descrizione");
    app().advance(0.6);
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Descrizione")));
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Riepilogo")));
    EXPECT_TRUE(shown(QStringLiteral("MessageBatterie")));
}

} // namespace

namespace {

// Taps a window point twice, `gap` seconds apart, as a quick double tap does.
void doubleTap(SceneTester &app, const QPointF &at, double gap)
{
    engine::windowInput::tap(&app.window(), at);
    app.advance(gap);
    engine::windowInput::tap(&app.window(), at);
}

} // namespace

TEST_F(BanksScene, ADoubleTapOnACompetitionOpensItsYearsAndGoesNoFurther)
{
    open();
    // The detour fills the year list once and comes back, so the double tap below starts from a
    // settled competition list.
    toSummary(QStringLiteral("ENT01"), QStringLiteral("Vigile del fuoco"));
    press("BackMessageBat_Anno");
    app().advance(0.6);
    ASSERT_TRUE(shown(QStringLiteral("MessageBat_Concorso")));

    // the second competition's row lies where the year list shows its first year
    const QPointF riga = engine::windowInput::centreOf(
        row(QStringLiteral("GridConcorso"), QStringLiteral("Agente della Polizia di Stato"))
            .find(QStringLiteral("Button")));
    // At 0.15 s the change to the year list is still running. The second tap must not count as
    // choosing a year, which would open the summary.
    doubleTap(app(), riga, 0.15);
    app().advance(0.6);

    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Anno")));
    EXPECT_EQ(rowNames(QStringLiteral("GridAnno")), (QStringList { "1021", "1022" }));
    EXPECT_FALSE(shown(QStringLiteral("MessageBat_Riepilogo")));
}

TEST_F(BanksScene, TheWindowThatReplacesAnotherIsDrawnWholeOverItWhileTheOldOneCloses)
{
    open();
    press("ApreBatterie");
    app().advance(0.6);
    press("ApreMessageBat_Selez");
    app().advance(0.6);

    // One change of window: the one that goes, the one that comes, the name for the screenshot and
    // the action that starts it. The steps run in order, each from the window the former one
    // opened.
    struct Step {
        const char *from, *to, *shot;
        std::function<void()> go;
    };
    const Step steps[] = {
        { "MessageBat_Selez", "MessageBat_Ente", "selez_ente",
          [&] { press("ApreMessageBat_Ente"); } },
        { "MessageBat_Ente", "MessageBat_Concorso", "ente_concorso",
          [&] { tap(QStringLiteral("GridEnte"), QStringLiteral("ENT01")); } },
        { "MessageBat_Concorso", "MessageBat_Anno", "concorso_anno",
          [&] { tap(QStringLiteral("GridConcorso"), QStringLiteral("Vigile del fuoco")); } },
        { "MessageBat_Anno", "MessageBat_Riepilogo", "anno_riepilogo",
          [&] { tap(QStringLiteral("GridAnno"), QStringLiteral("1011")); } },
    };
    for (const Step &step : steps) {
        step.go();
        app().advance(0.1); // halfway through the change
        const Widget from = w(QString::fromLatin1(step.from));
        const Widget to = w(QString::fromLatin1(step.to));
        EXPECT_TRUE(from.isActive()) << step.from; // still going, beneath
        // The new window must lie above the old one and be fully opaque from the start, otherwise
        // the old one would show through during the change.
        EXPECT_GT(to.depth(), from.depth()) << step.to;
        EXPECT_DOUBLE_EQ(to.item()->opacity(), 1.0) << step.to; // whole, nothing shows through
        EXPECT_TRUE(from.as<engine::ui::Window>()->isCovered()) << step.from;
        // Each window has its own shade behind it. Only the new one's may be on, since two
        // together would darken the screen twice during the change.
        EXPECT_FALSE(from.find(QStringLiteral("Copre")).isActive()) << step.from; // dimmed once
        EXPECT_TRUE(to.find(QStringLiteral("Copre")).isActiveInHierarchy()) << step.to;
        app().screenshot(QStringLiteral("banks_cambio_%1.png").arg(QLatin1String(step.shot)));
        // With the 0.1 s above this makes 0.6 s since the tap, by which time the old window must
        // be off.
        app().advance(0.5);
        EXPECT_FALSE(from.isActive()) << step.from;
        EXPECT_TRUE(to.isActive()) << step.to;
    }
}

TEST_F(BanksScene, TheKindDialogOpensWithItsOwnSoundAndTheBatteryWindowGoesQuietly)
{
    open();
    press("ApreBatterie");
    app().advance(0.6);
    // Empties the record so that the comparison below covers this press alone; a closing sound
    // beside the opening one would make the lists differ.
    app().audio().clear();
    const auto *batterie = w(QStringLiteral("MessageBatterie")).as<engine::ui::Window>();

    // from the battery window: the window-open sound only, no closing animation
    press("ApreMessageBat_Selez");
    EXPECT_EQ(app().audio().clipsPlayed(), QList<QString> { g().SuonoApreFinestra });
    // The window's last trigger shows whether its closing animation was started, which the final
    // state alone could not tell.
    EXPECT_NE(batterie->lastTrigger(), QStringLiteral("Chiudi"));
    // The battery window stays on beneath the dialog and is switched off between 0.45 s and 0.55 s
    // after the press.
    app().advance(0.45);
    EXPECT_TRUE(shown(QStringLiteral("MessageBatterie")));
    app().advance(0.1);
    EXPECT_FALSE(shown(QStringLiteral("MessageBatterie")));
    EXPECT_TRUE(menu->finestre().flagBackButton());

    // back from the body list and from the name dialog, through the kind dialog: the same
    for (const char *forward : { "ApreMessageBat_Ente", "ApreMessageBat_Nome" }) {
        press(forward);
        app().advance(0.6);
        // Cleared after the way forward has settled, so that only the sounds of the way back are
        // compared.
        app().audio().clear();
        // QLatin1String makes this a comparison of the text and not of two pointers.
        press(forward == QLatin1String("ApreMessageBat_Ente") ? "BackMessageBat_Ente"
                                                              : "BackMessageBat_Nome");
        app().advance(0.6);
        EXPECT_EQ(app().audio().clipsPlayed(), QList<QString> { g().SuonoApreFinestra }) << forward;
        EXPECT_NE(batterie->lastTrigger(), QStringLiteral("Chiudi")) << forward;
        EXPECT_TRUE(shown(QStringLiteral("MessageBat_Selez"))) << forward;
    }
}

namespace {

// The item drawn on top at a window point: among siblings the higher z, then the later one.
QQuickItem *topmostAt(QQuickItem *item, const QPointF &point)
{
    QList<QQuickItem *> children = item->childItems();
    // A stable sort keeps the child order among equal z values, so walking the result backwards
    // meets the highest z first and, among equals, the later child.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // An item that is not visible hides its whole subtree, so the subtree is skipped.
        if (!(*child)->isVisible())
            continue;
        if (QQuickItem *found = topmostAt(*child, point))
            return found;
    }
    const QPointF local = item->mapFromScene(point);
    // Items without contents of their own only group others. Counting them would let an empty
    // container over the screen pass for the topmost item.
    const bool draws = item->flags().testFlag(QQuickItem::ItemHasContents);
    return draws && item->contains(local) ? item : nullptr;
}

// Starts at the item itself and climbs to the root; a null item gives false, so the result of
// topmostAt can be passed on unchecked.
bool inside(const QQuickItem *item, const QString &ancestor)
{
    for (; item; item = item->parentItem())
        if (item->objectName() == ancestor)
            return true;
    return false;
}

} // namespace

// Holds the download in its waiting state by an endpoint that gives no reply, then checks that the
// hourglass does not cover the two things the user still needs.
TEST_F(BanksScene, WhileTheRequestWaitsTheGuideAndTheDownloadLabelStayInReach)
{
    // a download endpoint that never answers
    ScriptedServer silent;
    pointAt(server->port(), silent.port());
    open();
    toSummary(QStringLiteral("ENT01"), QStringLiteral("Vigile del fuoco"), QStringLiteral("1011"));
    press("ScaricaConcorso");
    // A fixed number of frames: waiting for an outcome would only run into the time limit, since
    // this request gets none.
    app().frames(3);
    ASSERT_TRUE(shown(QStringLiteral("Clessidra")));
    ASSERT_TRUE(shown(QStringLiteral("Download")));

    // the hourglass shades the screen but neither the download label nor the guide's button
    for (const char *name : { "Download", "PulsanteConsigli" }) {
        const QPointF centre = engine::windowInput::centreOf(w(QString::fromLatin1(name)));
        EXPECT_TRUE(
            inside(topmostAt(app().window().contentItem(), centre), QString::fromLatin1(name)))
            << name;
    }
    app().screenshot(QStringLiteral("banks_07b_richiesta_in_attesa.png"));
    press("ApreMessageBat_Descrizione");
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Descrizione")));

    // and the guide's scroll bar is drawn: a thumb shorter than the track, at the top
    const Widget bar = w(QStringLiteral("VerticalScrollDes"));
    // The thumb takes less than half the track, which shows that the text is longer than the view
    // and that there is something to scroll.
    EXPECT_LT(bar.item()->property("barSize").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(bar.value(), 0);
    app().screenshot(QStringLiteral("banks_08b_guida_in_attesa.png"));
}

// Every key screen of the question banks on the three kinds of screen: the scene tester fails
// the test on a widget outside the window or a text cut by its box, so walking through them is
// the check; the screenshots are for the eye.
class ScreensFit : public BanksScene, public ::testing::WithParamInterface<QSize> {
protected:
    // The screen size is part of the file name, so the runs of the same test on the three sizes do
    // not overwrite each other's pictures.
    void look(const char *name)
    {
        app().screenshot(QStringLiteral("fit_%1x%2_%3.png")
                             .arg(GetParam().width())
                             .arg(GetParam().height())
                             .arg(QLatin1String(name)));
    }
};

TEST_P(ScreensFit, EveryWindowOfTheBanksShowsItsTextsWholeInsideTheScreen)
{
    // given the battery with the longest title of the catalogue, and a download endpoint that
    // never answers (a download waiting)
    const QString titolo = QStringLiteral(
        "Concorso per Agente del Corpo di Polizia Penitenziaria - Ministero della Giustizia 2021");
    addBattery(QStringLiteral("1061"), titolo, 3);
    // Made current so that the long title also appears on the main screen's label, where it must
    // fit too.
    CurrentBattery { QStringLiteral("1061"), titolo }.save();
    ScriptedServer silent;
    pointAt(server->port(), silent.port());
    open(GetParam());
    app().advance(0.5);
    look("01_main");

    press("HelpBatteria");
    app().advance(0.5);
    look("02_aiuto");
    press("MessaggioOk");
    app().advance(0.6);

    press("ApreBatterie");
    app().advance(0.6);
    look("03_batterie");
    tap(QStringLiteral("GridBatteria"), QStringLiteral("1061"), "ButtonRemove");
    app().advance(0.5);
    auto *scroll = w(QStringLiteral("ScrollMessageBox")).as<engine::ui::ScrollView>();
    EXPECT_DOUBLE_EQ(scroll->maxOffset(), 0); // the whole prompt, no scrolling needed
    look("04_elimina_1");
    press("MessaggioOk");
    // The first part lets the red box replace the first one, the second lets it settle before the
    // picture.
    app().advance(0.7 + 0.5);
    look("05_elimina_2");
    // Cancelling matters for the steps that follow: the year list further on shows 1062 alone
    // because 1061 is still on the device.
    press("MessaggioAnnulla");
    app().advance(0.6);

    press("ApreMessageBat_Selez");
    app().advance(0.6);
    look("06_selez");
    press("ApreMessageBat_Ente");
    app().advance(0.6);
    look("07_ente");
    tap(QStringLiteral("GridEnte"), QStringLiteral("ENT03"));
    app().advance(0.6);
    look("08_concorso");
    tap(QStringLiteral("GridConcorso"), QStringLiteral("Agente di Polizia Penitenziaria"));
    app().advance(0.6);
    EXPECT_EQ(rowNames(QStringLiteral("GridAnno")), QStringList { "1062" });
    look("09_anno");
    tap(QStringLiteral("GridAnno"), QStringLiteral("1062"));
    app().advance(0.6);
    look("10_riepilogo");
    press("ScaricaConcorso");
    // Only virtual time passes here, and the silent endpoint keeps the download waiting for the
    // remaining pictures.
    app().advance(0.5);
    ASSERT_TRUE(shown(QStringLiteral("Download")));
    look("11_download");
    press("ApreMessageBat_Descrizione");
    app().advance(0.6);
    look("12_guida");
    press("BackMessageBat_Descrizione");
    app().advance(0.6);
    EXPECT_TRUE(shown(QStringLiteral("MessageBat_Riepilogo")));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensFit,
                         ::testing::Values(AppScene::phone, AppScene::tallPhone, AppScene::tablet),
                         [](const auto &info) {
                             // The framework accepts only letters, digits and underscores in these
                             // names and needs them to be different, so width and height are
                             // joined by an x and no two sizes may be equal.
                             return QStringLiteral("%1x%2")
                                 .arg(info.param.width())
                                 .arg(info.param.height())
                                 .toStdString();
                         });
