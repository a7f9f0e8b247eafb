/*
 * Opens databases in a temporary data folder and checks when the packaged template is copied
 * there, what survives the copy and what a failure leaves behind. Opening goes by the version in
 * the state, the one recorded in the preferences and the files already present. A main file older
 * than the template is replaced and gets the user's rows back, while an existing battery file is
 * opened as it is. A failed copy raises DatabaseNonCopiato, which blocks later openings until it
 * is lowered. Tests use scopes to close connections before the next opening.
 */
#include "CoreFixture.h"
#include "LogCapture.h"
#include "SmallVolume.h"
#include "core/Names.h"
#include "core/Preferences.h"

#include <QDir>
#include <QFile>

using namespace core;

namespace {

const QString notInPersistentPath = QStringLiteral("Database not in Persistent path");
const QString written = QStringLiteral("Database written");
const QString notCopied = QStringLiteral("Database non copiato!");

// Picks out the three messages about copying, in the order they were logged, so that other log
// lines do not disturb the comparisons. An empty result means that no copy was tried.
QStringList provisioningLines(const LogCapture &log)
{
    QStringList lines;
    for (const QString &line : log.lines())
        if (line == notInPersistentPath || line == written || line == notCopied)
            lines.append(line);
    return lines;
}

} // namespace

// Starts each test at template version 1 and lets it put a package folder of its own in place of
// the packaged template.
class BasedatiTest : public CoreFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the next line already uses its state.
        CoreFixture::SetUp();
        state->VersioneDb = 1;
    }

    // A package folder holding a copy of the packaged template, which a test may change.
    QString makePackage(const std::function<void(Connection &)> &change = {})
    {
        const QString folder = packageDir.path();
        const QString file = folder + QStringLiteral("/basedati.db");
        // QFile::copy does not overwrite, so a file from an earlier call has to go first.
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(QStringLiteral(":/basedati.db"), file));
        // A file copied out of the Qt resources is read-only, and the change below has to write to
        // it.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // An empty function counts as false, which leaves the template as packaged. The connection
        // ends with this block, before the folder is handed to Basedati.
        if (change) {
            Connection c = Connection::open(file);
            change(c);
        }
        Basedati::setPackageFolder(folder);
        return folder;
    }

    // The query must name its result Count, as the callers do. COUNT always yields a row, so index
    // 0 is there even for an empty table.
    int count(Connection &c, const QString &sql) { return c.query<IntWrapper>(sql)[0].Count; }

    QTemporaryDir packageDir;
};

TEST_F(BasedatiTest, FirstOpeningCopiesTheTemplateAndRecordsItsVersion)
{
    // A version other than the fixture's 1 shows that the recorded number is taken from the state.
    state->VersioneDb = 3;
    LogCapture log;
    Basedati db(QStringLiteral("basedati.db"));

    ASSERT_TRUE(db.con);
    EXPECT_EQ(provisioningLines(log), (QStringList { notInPersistentPath, written }));
    EXPECT_EQ(Preferenze::getInt(Pref::LastDbVer), 3);
    // For the main file this is the folder with its closing slash, not the path of the file.
    EXPECT_EQ(state->CurPathDatabase, dataDir.path() + QLatin1Char('/'));
    EXPECT_FALSE(state->DatabaseNonCopiato);
    EXPECT_GT(count(*db.con, QStringLiteral("SELECT COUNT(*) AS Count FROM CONCORSI")), 0);
    EXPECT_EQ(
        db.con->query<IMPOSTAZIONI>(QStringLiteral("SELECT versione FROM IMPOSTAZIONI")).size(), 1);
    // The copy is writable, and nothing is left beside it.
    db.con->execute(QStringLiteral("INSERT INTO SCARICATI VALUES (?, ?)"), QStringLiteral("1011"),
                    QStringLiteral("Vigile"));
    // The pattern also finds a journal or a half-made copy whose name starts like the main file's.
    const QStringList files
        = QDir(dataDir.path()).entryList({ QStringLiteral("basedati*") }, QDir::Files);
    EXPECT_EQ(files, QStringList { QStringLiteral("basedati.db") });
}

TEST_F(BasedatiTest, PresentMainFileAtTheSameVersionIsOpenedAsItIs)
{
    {
        // The block closes this connection before the file is opened a second time.
        Basedati first(QStringLiteral("basedati.db"));
        first.con->execute(QStringLiteral("INSERT INTO SCARICATI VALUES ('1011', 'Vigile')"));
    }
    LogCapture log;
    // An empty second name asks for no new file, so this is an ordinary opening of the main file.
    Basedati db(QStringLiteral("basedati.db"), QString());
    ASSERT_TRUE(db.con);
    EXPECT_TRUE(provisioningLines(log).isEmpty());
    EXPECT_EQ(Preferenze::getInt(Pref::LastDbVer), 1);
    // The row added before is still there, so the file was not replaced by a fresh copy.
    EXPECT_EQ(count(*db.con, QStringLiteral("SELECT COUNT(*) AS Count FROM SCARICATI")), 1);
}

TEST_F(BasedatiTest, BatteryFileIsMadeFromTheTemplateUnderItsOwnName)
{
    LogCapture log;
    // The first name is the template to copy and the second the file to make from it.
    Basedati db(QStringLiteral("basedati.db"), NomeDB(QStringLiteral("1011")));
    ASSERT_TRUE(db.con);
    EXPECT_EQ(provisioningLines(log), (QStringList { notInPersistentPath, written }));
    // The full path of the new file, from which a failed download deletes it.
    EXPECT_EQ(state->CurPathDatabase, dataFile(QStringLiteral("basedati_1011.db")));
    EXPECT_TRUE(QFile::exists(state->CurPathDatabase));

    // Opening the battery later: an ordinary opening.
    Basedati again(NomeDB(QStringLiteral("1011")));
    ASSERT_TRUE(again.con);
    // An ordinary opening sets the folder again, so the full path of a new battery file has to be
    // read before the next opening.
    EXPECT_EQ(state->CurPathDatabase, dataDir.path() + QLatin1Char('/'));
}

TEST_F(BasedatiTest, NewerTemplateReplacesTheMainFileOnlyAndKeepsTheUserRows)
{
    // given: a main file and a battery file made from version 1, with the user's rows
    {
        // Both connections of this block are closed at its end, before the main file is replaced.
        Basedati main(QStringLiteral("basedati.db"));
        Connection &c = *main.con;
        c.execute(QStringLiteral("INSERT INTO SCARICATI VALUES (?, ?)"), QStringLiteral("pers_mia"),
                  QStringLiteral("La mia batteria"));
        c.execute(QStringLiteral("INSERT INTO SCARICATI_MATERIE VALUES (?, ?, ?, ?)"),
                  QStringLiteral("pers_mia"), QStringLiteral("DCOST"), QStringLiteral("1011"),
                  QStringLiteral("Diritto costituzionale"));
        // Question 7 will also be in the newer template with another text. Its old text and its
        // progress, -11, 2 and 1, show later which columns come from which file.
        c.execute(QStringLiteral(
            "INSERT INTO RISPOSTE (_id, idmateria, testo, risposta1, risposta2, risposta3, "
            "corretta, "
            "idconcorso, indice, selezionato, preferito) VALUES (7, 'DCOST', 'vecchia', 'a', 'b', "
            "'c', 1, '1011', -11, 2, 1)"));
        c.execute(QStringLiteral(
            "INSERT INTO STATISTICHE (inviato, data, domande, esatte, esame, tempo, puntiXGruppi, "
            "svolti, punti) VALUES (0, '2024/05/01 10:00:00', 40, 30, 1, '12:00', 'x', 40, 3.0)"));
        Basedati battery(QStringLiteral("basedati.db"), NomeDB(QStringLiteral("1011")));
        // A row of the battery's own, which would be lost if the newer template replaced this file
        // as well.
        battery.con->execute(QStringLiteral("INSERT INTO SCARICATI VALUES ('battery', 'own')"));
    }
    // and a newer template: a changed catalogue, the same question with new text
    makePackage([](Connection &c) {
        // Changes every row of the catalogue, so that a single old title left over can be found
        // later.
        c.execute(QStringLiteral("UPDATE CONCORSI SET complete_name = 'Nuovo titolo'"));
        c.execute(
            QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, risposta1, risposta2, "
                           "risposta3, corretta, "
                           "idconcorso) VALUES (7, 'DCOST', 'nuova', 'a', 'b', 'c', 1, '1011')"));
    });
    // The recorded version is still 1, so from here on the main file counts as outdated.
    state->VersioneDb = 2;
    LogCapture log;

    // when: the battery is opened first, then the main file
    Basedati battery(NomeDB(QStringLiteral("1011")));
    // The battery is opened while the upgrade is still due, and even then it neither starts a copy
    // nor is replaced itself.
    EXPECT_TRUE(provisioningLines(log).isEmpty());
    EXPECT_EQ(count(*battery.con, QStringLiteral("SELECT COUNT(*) AS Count FROM SCARICATI")), 1);
    Basedati main(QStringLiteral("basedati.db"));

    // then
    ASSERT_TRUE(main.con);
    EXPECT_EQ(provisioningLines(log), (QStringList { notInPersistentPath, written }));
    EXPECT_EQ(Preferenze::getInt(Pref::LastDbVer), 2);
    Connection &c = *main.con;
    // Counts the titles that are not the new one. 0 means that the catalogue is wholly the
    // template's and no old row was carried over.
    EXPECT_EQ(
        count(c,
              QStringLiteral(
                  "SELECT COUNT(*) AS Count FROM CONCORSI WHERE complete_name <> 'Nuovo titolo'")),
        0);
    const auto scaricati
        = c.query<SCARICATI>(QStringLiteral("SELECT * from SCARICATI order by descrizione"));
    // One row only: the main file's own battery is carried over, and the row written to the
    // battery file does not turn up here.
    ASSERT_EQ(scaricati.size(), 1);
    EXPECT_EQ(scaricati[0].descrizione, QStringLiteral("La mia batteria"));
    EXPECT_EQ(c.query<SCARICATI_MATERIE>(QStringLiteral("SELECT * FROM SCARICATI_MATERIE"))[0]
                  .id_concorsoReale,
              QStringLiteral("1011"));
    // The two versions of question 7 are merged into one row: the text is the template's, and the
    // three progress columns are the user's.
    const auto question
        = c.query<RISPOSTE>(QStringLiteral("SELECT * FROM RISPOSTE WHERE _id = ?"), 7);
    ASSERT_EQ(question.size(), 1);
    EXPECT_EQ(question[0].testo, QStringLiteral("nuova"));
    EXPECT_EQ(question[0].indice, -11);
    EXPECT_EQ(question[0].selezionato, 2);
    EXPECT_EQ(question[0].preferito, 1);
    const auto stats
        = c.query<STATISTICHE>(QStringLiteral("SELECT * FROM STATISTICHE ORDER BY data"));
    ASSERT_EQ(stats.size(), 1);
    EXPECT_EQ(stats[0].esatte, 30);
    EXPECT_EQ(stats[0].punti, 3.0f);

    // Once raised, the version copies nothing more.
    log.clear();
    // The recorded version is now 2, the same as the state's, so this is an ordinary opening.
    Basedati later(QStringLiteral("basedati.db"));
    EXPECT_TRUE(provisioningLines(log).isEmpty());
}

TEST_F(BasedatiTest, UnreadableOldMainFileIsReplacedByTheTemplate)
{
    const QString mainFile = dataFile(QStringLiteral("basedati.db"));
    // Two ways to make an old file unreadable. An ASSERT inside a lambda leaves only that lambda,
    // so the loop below would still go on to the opening.
    const std::function<void()> oldFiles[] = {
        [&] {
            QFile f(mainFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Nothing but one repeated letter, so the file lacks even the header that marks an
            // SQLite database.
            f.write(QByteArray(8192, 'z'));
        },
        [&] {
            // A database whose first page is damaged.
            ASSERT_TRUE(QFile::copy(QStringLiteral(":/basedati.db"), mainFile));
            QFile f(mainFile);
            // The copy from the resources is read-only and has to be opened for writing next.
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // The SQLite header takes the first 100 bytes and is left whole. The damage starts
            // right after it, in the page that holds the schema, so the file still looks like a
            // database until it is read.
            f.seek(100);
            f.write(QByteArray(200, '\xA5'));
        },
    };
    // The version rises in each round, to 2 and then 3. Without that the second file would match
    // the version recorded in the first round and would be opened as it is.
    int version = 1;
    for (const auto &makeOldFile : oldFiles) {
        // The file of the round before has to go, because QFile::copy in the second maker does not
        // overwrite.
        QFile::remove(mainFile);
        makeOldFile();
        state->VersioneDb = ++version;
        Basedati db(QStringLiteral("basedati.db"));
        ASSERT_TRUE(db.con);
        EXPECT_FALSE(state->DatabaseNonCopiato);
        EXPECT_GT(count(*db.con, QStringLiteral("SELECT COUNT(*) AS Count FROM CONCORSI")), 0);
        // With no user rows to be had, the template is still copied and its version recorded, so
        // the damaged file is not met again.
        EXPECT_EQ(Preferenze::getInt(Pref::LastDbVer), version);
    }
}

TEST_F(BasedatiTest, MissingTemplateLeavesNoConnectionForTheRestOfTheRun)
{
    {
        // Made while the template can still be read: this records version 1 and leaves a battery
        // file for the last step.
        Basedati battery(QStringLiteral("basedati.db"), NomeDB(QStringLiteral("1011")));
    }
    Basedati::setPackageFolder(packageDir.path()); // holds no template
    LogCapture log;
    Basedati db(QStringLiteral("basedati.db"));

    EXPECT_FALSE(db.con);
    // The flag outlives the object that raised it, and this is what stops the later openings.
    EXPECT_TRUE(state->DatabaseNonCopiato);
    EXPECT_EQ(provisioningLines(log), (QStringList { notInPersistentPath, notCopied }));
    // A failed copy must not leave an empty or partial file, which the next start would take for
    // the main file.
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("basedati.db"))));
    EXPECT_EQ(Preferenze::getInt(Pref::LastDbVer), 1); // from the battery copy only
    // An existing file opens no connection either while the flag is raised.
    Basedati battery(NomeDB(QStringLiteral("1011")));
    // The battery file is there and whole, so only the flag keeps it from being opened.
    EXPECT_FALSE(battery.con);
}

TEST_F(BasedatiTest, FailedUpgradeKeepsTheOldMainFileAndItsVersion)
{
    {
        Basedati first(QStringLiteral("basedati.db"));
        first.con->execute(QStringLiteral("INSERT INTO SCARICATI VALUES ('1011', 'Vigile')"));
    }
    // makePackage is not called in this test, so the folder is empty.
    Basedati::setPackageFolder(packageDir.path()); // the newer template cannot be read
    state->VersioneDb = 2;
    LogCapture log;
    Basedati db(QStringLiteral("basedati.db"));

    EXPECT_FALSE(db.con);
    EXPECT_TRUE(state->DatabaseNonCopiato);
    EXPECT_EQ(provisioningLines(log), (QStringList { notInPersistentPath, notCopied }));
    EXPECT_EQ(Preferenze::getInt(Pref::LastDbVer), 1); // tried again at the next start
    // Lowered by hand to stand for a new start of the program, since nothing opens while it is
    // raised.
    state->DatabaseNonCopiato = false;
    // The root of the Qt resources, where the packaged template lies. With the version back at 1
    // as well, the old file is opened without a copy.
    Basedati::setPackageFolder(QStringLiteral(":/"));
    state->VersioneDb = 1;
    Basedati old(QStringLiteral("basedati.db"));
    ASSERT_TRUE(old.con);
    // The row written before the failed upgrade shows that this is the old file and not a new
    // copy.
    EXPECT_EQ(count(*old.con, QStringLiteral("SELECT COUNT(*) AS Count FROM SCARICATI")), 1);
}

TEST_F(BasedatiTest, UnwritableDataFolderGivesDatabaseNonCopiato)
{
    // A regular file stands where the data folder should be: nothing can be written there.
    const QString blocker = dataFile(QStringLiteral("not-a-folder"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // No path below a regular file can be created, whatever the rights of the user who runs the
    // test.
    engine::DataFolder::setPath(blocker);
    LogCapture log;
    Basedati db(QStringLiteral("basedati.db"));

    EXPECT_FALSE(db.con);
    EXPECT_TRUE(state->DatabaseNonCopiato);
    EXPECT_EQ(provisioningLines(log), (QStringList { notInPersistentPath, notCopied }));
}

TEST_F(BasedatiTest, AFullDiskKeepsTheOldMainFileAndLeavesNoCopyBeside)
{
    // given a data folder on a small disk, holding a main file with a battery listed
    SmallVolume volume(1024 * 1024);
    // Skipped, not failed, where the system does not let the test mount a volume.
    if (!volume.mounted())
        GTEST_SKIP() << volume.why().toStdString();
    engine::DataFolder::setPath(volume.path());
    {
        // The first main file is made while there is still room, so there is something to lose
        // later.
        Basedati first(QStringLiteral("basedati.db"));
        ASSERT_TRUE(first.con);
        first.con->execute(QStringLiteral("INSERT INTO SCARICATI VALUES ('1011', 'Vigile')"));
    }
    // The listing taken before the disk fills is the measure for files left behind by the failed
    // copies.
    const QStringList before = QDir(volume.path()).entryList(QDir::Files);

    // when the disk fills up and a newer template arrives, or a battery file is to be made
    volume.fill(16 * 1024);
    state->VersioneDb = 2;
    LogCapture log;
    Basedati upgrade(QStringLiteral("basedati.db"));
    EXPECT_FALSE(upgrade.con);
    EXPECT_TRUE(state->DatabaseNonCopiato);
    // Lowered between the two attempts, because a raised flag would stop the second before it
    // reached the disk.
    state->DatabaseNonCopiato = false;
    // Back to the recorded version, so that the second attempt concerns the battery file alone.
    state->VersioneDb = 1;
    Basedati battery(QStringLiteral("basedati.db"), NomeDB(QStringLiteral("1012")));
    EXPECT_FALSE(battery.con);
    EXPECT_TRUE(state->DatabaseNonCopiato);

    // then the old main file is whole, its version stays, and no copy is left beside it
    EXPECT_EQ(provisioningLines(log),
              (QStringList { notInPersistentPath, notCopied, notInPersistentPath, notCopied }));
    // The filler is the only name that may be added. The list is sorted again because entryList
    // returns the names in order.
    QStringList after = QStringList(before) << SmallVolume::fillerName;
    after.sort();
    EXPECT_EQ(QDir(volume.path()).entryList(QDir::Files), after);
    EXPECT_EQ(Preferenze::getInt(Pref::LastDbVer), 1);
    state->DatabaseNonCopiato = false;
    Basedati old(QStringLiteral("basedati.db"));
    ASSERT_TRUE(old.con);
    // The user's row can still be read, so the failed upgrade did not touch the contents of the
    // old file.
    EXPECT_EQ(count(*old.con, QStringLiteral("SELECT COUNT(*) AS Count FROM SCARICATI")), 1);
}

// The rows of the old main file as the application writes them: every user table, texts with
// accents, a scrambled answer holding NUL, progress of several kinds.
void writeUserRows(Connection &c)
{
    // Accented letters and a dash in the id and the description, to show up text that goes through
    // a wrong encoding on the way.
    c.execute(QStringLiteral("INSERT INTO SCARICATI VALUES (?, ?)"), QStringLiteral("pers_città"),
              QStringLiteral("La mia batteria — è più facile"));
    c.execute(QStringLiteral("INSERT INTO SCARICATI_MATERIE VALUES (?, ?, ?, ?)"),
              QStringLiteral("pers_città"), QStringLiteral("DCOST"), QStringLiteral("1011"),
              QStringLiteral("Diritto costituzionale"));
    const QString insert = QStringLiteral(
        "INSERT INTO RISPOSTE (_id, idmateria, testo, immagine, risposta1, risposta2, risposta3, "
        "risposta4, corretta, idconcorso, indice, selezionato, preferito) VALUES (?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?)");
    // The first answer begins with a NUL character, put in front through QChar. Code that treats
    // the text as a C string would cut it to nothing.
    c.execute(insert, 7, QStringLiteral("DCOST"), QStringLiteral("Qual è l'età?"),
              QStringLiteral("12.png"), QString(QChar(0)) + QStringLiteral("x\u00e8"),
              QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), 2,
              QStringLiteral("1011"), -11, 2, 1);
    // A question never answered: the fourth answer and the three progress columns are NULL, which
    // has to stay different from 0 or an empty text.
    c.execute(insert, 8, QStringLiteral("STO"), QStringLiteral("Mai risposta"), QString(),
              QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), nullptr, 1,
              QStringLiteral("1011"), nullptr, nullptr, nullptr);
    c.execute(QStringLiteral(
        "INSERT INTO STATISTICHE (inviato, data, domande, esatte, esame, tempo, puntiXGruppi, "
        "svolti, punti) VALUES (0, '2024/05/01 10:00:00', 40, 30, 1, '12:00', 'Storia: 3', 40, "
        "3.5)"));
}

// Reads back what writeUserRows stored and expects nothing besides it in these tables. A failed
// ASSERT leaves this helper but not the test that called it.
void expectUserRows(Connection &c)
{
    const auto scaricati = c.query<SCARICATI>(QStringLiteral("SELECT * FROM SCARICATI"));
    ASSERT_EQ(scaricati.size(), 1);
    EXPECT_EQ(scaricati[0].id_concorso, QStringLiteral("pers_città"));
    EXPECT_EQ(scaricati[0].descrizione, QStringLiteral("La mia batteria — è più facile"));
    const auto materie
        = c.query<SCARICATI_MATERIE>(QStringLiteral("SELECT * FROM SCARICATI_MATERIE"));
    ASSERT_EQ(materie.size(), 1);
    EXPECT_EQ(materie[0].name, QStringLiteral("Diritto costituzionale"));
    const auto questions = c.query<RISPOSTE>(QStringLiteral("SELECT * FROM RISPOSTE ORDER BY _id"));
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0].testo, QStringLiteral("Qual è l'età?"));
    EXPECT_EQ(questions[0].immagine, QStringLiteral("12.png"));
    // Holds only if the whole text survived, the leading NUL and the accented letter after it
    // included.
    EXPECT_EQ(questions[0].risposta1, QString(QChar(0)) + QStringLiteral("x\u00e8"));
    EXPECT_EQ(questions[0].risposta4, QStringLiteral("d"));
    EXPECT_EQ(questions[0].corretta, 2);
    EXPECT_EQ(questions[0].indice, -11);
    EXPECT_EQ(questions[0].selezionato, 2);
    EXPECT_EQ(questions[0].preferito, 1);
    EXPECT_EQ(questions[1].testo, QStringLiteral("Mai risposta"));
    // Asked in SQL, where NULL is told apart from 0 and from an empty text.
    EXPECT_EQ(c.query<IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM RISPOSTE WHERE "
                                                 "_id = 8 AND indice IS NULL AND risposta4 IS "
                                                 "NULL"))
                  .first()
                  .Count,
              1);
    const auto stats = c.query<STATISTICHE>(QStringLiteral("SELECT * FROM STATISTICHE"));
    ASSERT_EQ(stats.size(), 1);
    EXPECT_EQ(stats[0].puntiXGruppi, QStringLiteral("Storia: 3"));
    // 3.5 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(stats[0].punti, 3.5f);
}

TEST_F(BasedatiTest, ANewerTemplateKeepsEveryQuestionAndItsProgress)
{
    // given a main file whose questions the newer template does not hold
    {
        Basedati main(QStringLiteral("basedati.db"));
        writeUserRows(*main.con);
    }
    // The packaged template without changes. The questions are not in it, so their whole rows have
    // to be carried over and not just the progress columns.
    makePackage();
    state->VersioneDb = 2;

    Basedati main(QStringLiteral("basedati.db"));

    ASSERT_TRUE(main.con);
    EXPECT_EQ(Preferenze::getInt(Pref::LastDbVer), 2);
    expectUserRows(*main.con);
}

TEST_F(BasedatiTest, AnOldMainFileInUtf8GivesItsRowsToo)
{
    // given a main file of the same schema written in UTF-8, as an older version made it
    QFile schema(QString::fromLocal8Bit(qgetenv("BORAVIA_SOURCE_DIR"))
                 + QStringLiteral("/resources/db/schema.sql"));
    // The schema is read from the source tree, so BORAVIA_SOURCE_DIR must be set for this test.
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    QString sql = QString::fromUtf8(schema.readAll());
    // SQLite fixes the encoding when the database is created, so it is changed in the script
    // before that runs. The searched text must match the line in the schema exactly, or nothing is
    // replaced and the file is made in UTF-16.
    sql.replace(QStringLiteral("PRAGMA encoding = 'UTF-16le';"),
                QStringLiteral("PRAGMA encoding = 'UTF-8';"));
    {
        // Made without Basedati, so no version is recorded and no template copied. The block
        // closes the file before the upgrade.
        Connection old = Connection::open(dataFile(QStringLiteral("basedati.db")));
        old.executeScript(sql);
        writeUserRows(old);
        // Makes sure that the old file really holds its rows, so that a later failure points to
        // the upgrade and not to this preparation.
        ASSERT_EQ(old.query<SCARICATI>(QStringLiteral("SELECT * FROM SCARICATI")).size(), 1);
    }
    // Records by hand what an earlier opening would have recorded, so that version 2 counts as
    // newer.
    Preferenze::setInt(Pref::LastDbVer, 1);
    state->VersioneDb = 2;
    LogCapture log;

    Basedati main(QStringLiteral("basedati.db"));

    ASSERT_TRUE(main.con);
    // SQLite does not attach a database of another text encoding, so an old file in UTF-8 cannot
    // simply be attached to a new one in UTF-16. The log line confirms that its rows were carried
    // over all the same.
    EXPECT_TRUE(log.contains(QStringLiteral("User rows carried over to the new database")));
    expectUserRows(*main.con);
    // The template's catalogue has to be there beside the user's rows.
    EXPECT_GT(count(*main.con, QStringLiteral("SELECT COUNT(*) AS Count FROM CONCORSI")), 0);
}
