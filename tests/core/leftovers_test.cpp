// The start-up cleanup on a data folder as kills at every step leave it, with real files.
#include "CoreFixture.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "core/Leftovers.h"
#include "core/Names.h"
#include "core/Preferences.h"

#include <QDir>
#include <QFile>

using namespace core;

namespace {

struct Mode {
    QString journal_mode;
    static const auto &columns()
    {
        static const std::array<Column<Mode>, 1> c { { column<&Mode::journal_mode>(
            "journal_mode") } };
        return c;
    }
};

class Leftovers : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        Basedati main(NomeDB(QString()));
        ASSERT_TRUE(main.con);
    }

    Connection mainDb() { return std::move(*Basedati(NomeDB(QString())).con); }
    void list(const QString &id)
    {
        mainDb().execute(QStringLiteral("INSERT INTO SCARICATI VALUES (?, ?)"), id, id);
    }
    void makeBattery(const QString &id, int questions = 1)
    {
        Connection c = std::move(*Basedati(NomeDB(QString()), NomeDB(id)).con);
        Transaction transaction(c);
        for (int i = 1; i <= questions; ++i)
            c.execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, risposta1, "
                                     "risposta2, risposta3, corretta, idconcorso) VALUES (?, "
                                     "'M', 't', 'a', 'b', 'c', 1, ?)"),
                      i, id);
        transaction.commit();
    }
    void touch(const QString &name, const QByteArray &content = "x")
    {
        QFile f(dataFile(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QStringList files() const
    {
        return QDir(dataDir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    int count(const QString &sql) { return mainDb().query<IntWrapper>(sql).first().Count; }
};

TEST_F(Leftovers, WhatKillsLeaveGoesAndNothingElse)
{
    // given a listed battery with a journal whose header a kill cut short, a listed one whose
    // file is gone and is current, an import cut short, writes cut short in every writer, and
    // files that are not leftovers
    makeBattery(QStringLiteral("1011"));
    list(QStringLiteral("1011"));
    touch(QStringLiteral("basedati_1011.db-journal"), QByteArray(512, '\0'));
    touch(QStringLiteral("basedati.db-journal"), QByteArray(512, '\0'));
    list(QStringLiteral("1012"));
    ASSERT_TRUE(Preferenze::setString(Pref::Last_Id_Concorso, QStringLiteral("1012")));
    ASSERT_TRUE(Preferenze::setString(Pref::Last_Des_Concorso, QStringLiteral("Vigili")));
    mainDb().execute(QStringLiteral("INSERT INTO SCARICATI_MATERIE VALUES ('pers_vecchia', 'STO', "
                                    "'1011', 'Storia')"));
    makeBattery(QStringLiteral("9001"), 20);
    touch(QStringLiteral("basedati_9001.db-wal"));
    touch(QStringLiteral("basedati_9001.db-shm"));
    touch(QStringLiteral("basedati_pers_gone.db-journal"));
    touch(QStringLiteral("basedati.db.Ab12Cd"));
    touch(QStringLiteral("basedati.db.Ab12Cd-journal"));
    touch(QStringLiteral("basedati_9002.db.x9Y8z7"));
    touch(QStringLiteral("preferences.json.Qw3rTy"));
    touch(QStringLiteral("protected-preferences.json.0a1B2c"));
    const QStringList kept { "boravia.log", "boravia.log.1", "other.db.Ab12Cd", "notes.txt.Ab12Cd",
                             "preferences.json.corrupt" };
    for (const QString &name : kept)
        touch(name);
    LogCapture log;

    // when the application starts
    const LeftoversRemoved removed = removeLeftovers();

    // then exactly the leftovers are gone
    QStringList expected = kept;
    expected << "basedati.db"
             << "basedati_1011.db"
             << "preferences.json";
    expected.sort();
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(removed.files.size(), 10) << removed.files.join(", ").toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Leftover file removed: basedati_9001.db")));
    // the list holds only batteries with their file, and nothing is current
    EXPECT_EQ(removed.registrations, QStringList { QStringLiteral("1012") });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS Count FROM SCARICATI")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS Count FROM SCARICATI_MATERIE")), 0);
    EXPECT_TRUE(removed.currentBattery);
    EXPECT_EQ(Preferenze::getString(Pref::Last_Id_Concorso), QString());
    EXPECT_EQ(Preferenze::getString(Pref::Last_Des_Concorso), QString());

    // and a second start finds nothing to do
    EXPECT_TRUE(removeLeftovers().files.isEmpty());
}

TEST_F(Leftovers, AListedBatteryLeftInTheWriteAheadLogKeepsItsRowsAndFoldsTheLogBack)
{
    // given the image a kill leaves of a listed battery while a later subject went in: the
    // file and its log, copied while the writer still held them
    makeBattery(QStringLiteral("src"), 5);
    {
        Connection writer = Connection::open(dataFile(QStringLiteral("basedati_src.db")));
        writer.executeScript(QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA "
                                            "wal_autocheckpoint = 0;"));
        writer.execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, risposta1, "
                                      "risposta2, risposta3, corretta, idconcorso) VALUES (6, "
                                      "'M', 'nuova', 'a', 'b', 'c', 1, 'pers_mia')"));
        for (const QString &suffix : { QString(), QStringLiteral("-wal") })
            ASSERT_TRUE(QFile::copy(dataFile(QStringLiteral("basedati_src.db") + suffix),
                                    dataFile(QStringLiteral("basedati_pers_mia.db") + suffix)));
    }
    QFile::remove(dataFile(QStringLiteral("basedati_src.db")));
    list(QStringLiteral("pers_mia"));

    removeLeftovers();

    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("basedati_pers_mia.db-wal"))));
    Connection battery = Connection::open(dataFile(QStringLiteral("basedati_pers_mia.db")));
    EXPECT_EQ(battery.query<IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM RISPOSTE"))
                  .first()
                  .Count,
              6);
    EXPECT_EQ(battery.query<Mode>(QStringLiteral("PRAGMA journal_mode")).first().journal_mode,
              QStringLiteral("delete"));
}

TEST_F(Leftovers, AJournalWhoseHeaderAKillCutShortGoes)
{
    // given the main file and a listed battery, each with the journal a kill leaves between its
    // creation and its first sync (the header without its magic number): SQLite ignores it, and
    // only the next write to that file would take it away
    makeBattery(QStringLiteral("1011"));
    list(QStringLiteral("1011"));
    QByteArray header(512, '\0');
    header[15] = '\x1c';
    for (const char *name : { "basedati.db-journal", "basedati_1011.db-journal" })
        touch(QString::fromLatin1(name), header);

    const LeftoversRemoved removed = removeLeftovers();

    EXPECT_EQ(removed.files,
              (QStringList { QStringLiteral("basedati.db-journal"),
                             QStringLiteral("basedati_1011.db-journal") }));
    EXPECT_EQ(files(), (QStringList { "basedati.db", "basedati_1011.db", "preferences.json" }));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS Count FROM SCARICATI")), 1);
}

TEST_F(Leftovers, AJournalOfATransactionCutShortIsPlayedBackFirst)
{
    // given the image a kill leaves of a listed battery in the middle of a transaction that had
    // begun writing into the file: the file and its journal, copied while the writer held them
    makeBattery(QStringLiteral("src"), 300);
    {
        Connection writer = Connection::open(dataFile(QStringLiteral("basedati_src.db")));
        writer.executeScript(QStringLiteral("PRAGMA cache_size = 2; BEGIN; UPDATE RISPOSTE SET "
                                            "testo = 'cambiato', indice = -2;"));
        ASSERT_TRUE(QFile::exists(dataFile(QStringLiteral("basedati_src.db-journal"))));
        for (const QString &suffix : { QString(), QStringLiteral("-journal") })
            ASSERT_TRUE(QFile::copy(dataFile(QStringLiteral("basedati_src.db") + suffix),
                                    dataFile(QStringLiteral("basedati_1011.db") + suffix)));
        writer.executeScript(QStringLiteral("ROLLBACK"));
    }
    QFile::remove(dataFile(QStringLiteral("basedati_src.db")));
    list(QStringLiteral("1011"));

    removeLeftovers();

    // then the transaction is undone, whole, and the journal gone
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("basedati_1011.db-journal"))));
    Connection battery = Connection::open(dataFile(QStringLiteral("basedati_1011.db")));
    EXPECT_EQ(battery
                  .query<IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM RISPOSTE "
                                                    "WHERE testo = 't' AND indice IS NULL"))
                  .first()
                  .Count,
              300);
    EXPECT_EQ(battery
                  .query<IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM "
                                                    "pragma_integrity_check() WHERE "
                                                    "integrity_check = 'ok'"))
                  .first()
                  .Count,
              1);
}

TEST_F(Leftovers, WithoutAReadableMainFileNoBatteryFileIsJudged)
{
    makeBattery(QStringLiteral("1011"));
    touch(QStringLiteral("basedati_1011.db-wal"));
    touch(QStringLiteral("preferences.json.Qw3rTy"));
    const std::function<void()> mainFiles[] = {
        [&] { QFile::remove(dataFile(QStringLiteral("basedati.db"))); },
        [&] { touch(QStringLiteral("basedati.db"), QByteArray(4096, 'z')); },
    };
    for (const auto &makeMainFile : mainFiles) {
        makeMainFile();
        removeLeftovers();
        EXPECT_TRUE(QFile::exists(dataFile(QStringLiteral("basedati_1011.db"))));
        EXPECT_TRUE(QFile::exists(dataFile(QStringLiteral("basedati_1011.db-wal"))));
        EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("preferences.json.Qw3rTy"))));
    }
}

} // namespace
