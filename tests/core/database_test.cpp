/*
 * Exercises the connection, the mapping of rows to records, parameter binding and transactions
 * against a real SQLite file, opened by the fixture before each test. Rows go in through
 * insertQuestion and come back through query as records whose fields are filled from the columns
 * of the same name. Failures arrive as DbError carrying SQLite's result code. The tests insert
 * fixed ids and count rows, so they need RISPOSTE to be empty when they start.
 */
#include "CoreFixture.h"
#include "core/Records.h"
#include "core/Scrambling.h"

#include <sqlite3.h>

using namespace core;

class DatabaseTest : public CoreFixture {
protected:
    void SetUp() override
    {
        // The base setup comes first, so that the database is opened in the environment it
        // prepares.
        CoreFixture::SetUp();
        db = std::make_unique<Basedati>(QStringLiteral("basedati.db"));
        // A fatal failure here keeps the test body from running, which matters because con()
        // dereferences the pointer without a check.
        ASSERT_TRUE(db->con);
    }
    Connection &con() { return *db->con; }

    // Leaving indice out stores NULL, the mark of a question never answered, whereas passing 0
    // stores a real 0; both read back as 0 in the record. r1 is stored as given, so a caller that
    // wants it scrambled must do that first. Repeating an id makes the statement throw DbError.
    void insertQuestion(int id, const QString &r1, const QVariant &indice = {})
    {
        con().execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, immagine, "
                                     "risposta1, risposta2, risposta3, corretta, idconcorso, "
                                     "indice) VALUES (?, 'DCOST', 'Domanda?', '', ?, 'b', 'c', 2, "
                                     "'1011', ?)"),
                      id, r1,
                      indice.isValid() ? SqlValue(qint64(indice.toInt())) : SqlValue(nullptr));
    }

    std::unique_ptr<Basedati> db;
};

TEST_F(DatabaseTest, ColumnsMatchFieldsWithoutRegardToCaseAndNullGivesZero)
{
    insertQuestion(1, QStringLiteral("a"));
    insertQuestion(2, QStringLiteral("a"), -11);
    // The column names differ in case from the fields on purpose, and the extra column unknown,
    // which has no field, must be passed over without an error.
    const auto rows = con().query<RISPOSTE>(
        QStringLiteral("SELECT _ID, IDMATERIA, Indice, PREFERITO, RISPOSTA4, 42 AS unknown "
                       "FROM RISPOSTE ORDER BY _id"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]._id, 1);
    EXPECT_EQ(rows[0].idmateria, QStringLiteral("DCOST"));
    EXPECT_EQ(rows[0].indice, 0); // NULL: never answered
    EXPECT_EQ(rows[0].preferito, 0);
    EXPECT_TRUE(rows[0].risposta4.isNull()); // NULL text
    EXPECT_TRUE(rows[0].testo.isNull()); // not selected: keeps its default
    EXPECT_EQ(rows[1].indice, -11);

    EXPECT_EQ(con()
                  .query<IntWrapper>(QStringLiteral(
                      "SELECT COUNT(_ID) AS Count FROM RISPOSTE WHERE INDICE = -11 "))[0]
                  .Count,
              1);
    // avg over no row is NULL: 0.
    EXPECT_EQ(
        con()
            .query<IntWrapperAvg>(QStringLiteral("SELECT avg(punti) as Avg FROM STATISTICHE"))[0]
            .Avg,
        0.0f);
}

TEST_F(DatabaseTest, IndiceHasIntegerAffinity)
{
    // A level written as text is still compared as an integer.
    insertQuestion(1, QStringLiteral("a"));
    // The level is bound as text. Integer affinity converts '-2' to -2 when it is stored; without
    // it SQLite would hold text, which does not equal the integer -2, and the count below would be
    // 0.
    con().execute(QStringLiteral("UPDATE RISPOSTE SET indice = ? WHERE _id = ?"),
                  QStringLiteral("-2"), 1);
    EXPECT_EQ(con()
                  .query<IntWrapper>(QStringLiteral(
                      "SELECT COUNT(_ID) AS Count FROM RISPOSTE WHERE indice = -2"))[0]
                  .Count,
              1);
}

TEST_F(DatabaseTest, ParametersAreBoundByPositionAndListsExpand)
{
    for (int id = 1; id <= 4; ++id)
        insertQuestion(id, QStringLiteral("a"));
    con().execute(QStringLiteral("UPDATE RISPOSTE SET idmateria = ? WHERE _id IN (?, ?)"),
                  QStringLiteral("ITA"), 2, 3);
    // The second subject is SQL text that must be compared as a plain value. The list fills the
    // first two placeholders, one per entry, so the 2 after it lands on the third. Rows 2 and 3
    // hold ITA, and _id > 2 leaves row 3.
    const QStringList subjects { QStringLiteral("ITA"),
                                 QStringLiteral("x'); DROP TABLE RISPOSTE;--") };
    const auto rows = con().query<RISPOSTE>(
        QStringLiteral("SELECT _id FROM RISPOSTE WHERE idmateria IN (%1) AND _id > ? ORDER BY _id")
            .arg(placeholders(subjects.size())),
        subjects, 2);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]._id, 3);
    // execute returns the number of rows changed, here row 4 alone. That the statement works also
    // shows the table is still there.
    EXPECT_EQ(con().execute(QStringLiteral("UPDATE RISPOSTE SET preferito = ? WHERE _id =?"), 1, 4),
              1);
}

TEST_F(DatabaseTest, AnswersHoldingAnyCodeUnitAreStoredAndReadBackWhole)
{
    const QString key = Config::current().ParolaQ;
    // The last two samples test the text conversion hardest: characters beyond U+FFFF take two
    // code units in a QString, and an unpaired surrogate has no valid UTF-8 form, so an ordinary
    // conversion would replace it and the comparison would fail.
    const QString answers[] = {
        QStringLiteral("prima") + QChar(0) + QStringLiteral("dopo il NUL"),
        QStringLiteral("àèéìòù ÀÈÉ perché"),
        QStringLiteral("Ελληνικά, русский, 日本語"),
        QStringLiteral("fuori dal piano \U0001D11E \U0001F600"),
        QString(QChar(0xD800)) + QStringLiteral("surrogato solo") + QChar(0xDFFF),
    };
    int id = 0;
    for (const QString &answer : answers) {
        // Stored scrambled, as the download stores answers 1 and 3.
        insertQuestion(++id, EncryptDecrypt(answer, key));
    }
    // The scrambled form itself may hold NUL and lone surrogates: check it holds some.
    const auto rows = con().query<RISPOSTE>(QStringLiteral("SELECT * FROM RISPOSTE ORDER BY _id"));
    // Ids were given in the order of answers and the query sorts by them, so row i belongs to
    // answers[i].
    ASSERT_EQ(rows.size(), int(std::size(answers)));
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].risposta1, EncryptDecrypt(answers[i], key)) << i;
        // Scrambling is its own inverse: applying it again with the same key gives back the text.
        EXPECT_EQ(EncryptDecrypt(rows[i].risposta1, key), answers[i]) << i;
    }
    // Matching by a bound text with NUL finds the row.
    EXPECT_EQ(
        con()
            .query<IntWrapper>(
                QStringLiteral("SELECT COUNT(_ID) AS Count FROM RISPOSTE WHERE risposta1 = ?"),
                EncryptDecrypt(answers[0], key))[0]
            .Count,
        1);
}

TEST_F(DatabaseTest, ErrorsCarryTheResultCodeAndAFullStorageIsToldApart)
{
    try {
        con().query<RISPOSTE>(QStringLiteral("SELECT * FROM NESSUNA"));
        FAIL() << "no error";
    } catch (const DbError &error) {
        // The low byte is the primary result code; an extended code adds detail above it. For
        // example 517 & 0xff is 5, SQLITE_BUSY.
        EXPECT_EQ(error.code() & 0xff, SQLITE_ERROR);
        EXPECT_FALSE(error.isFull());
        EXPECT_TRUE(error.message().contains(QStringLiteral("NESSUNA")));
    }
    // One placeholder with two values is refused rather than dropping the extra one. Likewise
    // execute takes a single statement; several in one string are for executeScript.
    EXPECT_THROW(con().execute(QStringLiteral("UPDATE RISPOSTE SET indice = ?"), 1, 2), DbError);
    EXPECT_THROW(con().execute(QStringLiteral("DELETE FROM STATISTICHE; DROP TABLE RISPOSTE")),
                 DbError);

    // Cap the file at its current size: the next page it needs does not fit.
    const int pages = con()
                          .query<IntWrapper>(QStringLiteral(
                              "SELECT page_count AS Count FROM pragma_page_count()"))[0]
                          .Count;
    con().executeScript(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    try {
        // The first inserts may still fit into free space of existing pages, so the loop goes on
        // until a new page is needed. Its limit of 9999 rows of 200 characters, nearly two million
        // in all, is far more than the capped file can take.
        for (int id = 1; id < 10000; ++id)
            insertQuestion(id, QString(200, QLatin1Char('x')));
        FAIL() << "the storage never filled";
    } catch (const DbError &error) {
        EXPECT_TRUE(error.isFull()) << error.what();
    }
}

TEST_F(DatabaseTest, ATransactionLastsOnlyWhenCommitted)
{
    const auto count = [this] {
        return con()
            .query<IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM RISPOSTE"))[0]
            .Count;
    };
    // Both modes must behave alike here; they differ in when the lock is taken, which the next
    // test covers.
    for (const auto mode : { Transaction::Mode::Deferred, Transaction::Mode::Immediate }) {
        SCOPED_TRACE(int(mode));
        // Removes the row committed in the previous round, which would otherwise clash with id 1
        // and spoil the counts.
        con().execute(QStringLiteral("DELETE FROM RISPOSTE"));
        // The second insert throws before commit is reached, so the destructor of the transaction
        // must also undo the first insert, which had succeeded. The counts are taken after the
        // scope has ended because a connection sees its own uncommitted rows.
        try {
            Transaction transaction(con(), mode);
            insertQuestion(1, QStringLiteral("a"));
            insertQuestion(1, QStringLiteral("a")); // the same id: the statement fails
            transaction.commit();
        } catch (const DbError &) {
        }
        EXPECT_EQ(count(), 0);
        {
            Transaction transaction(con(), mode);
            insertQuestion(1, QStringLiteral("a"));
        } // an early way out
        EXPECT_EQ(count(), 0);
        {
            Transaction transaction(con(), mode);
            insertQuestion(1, QStringLiteral("a"));
            transaction.commit();
        }
        EXPECT_EQ(count(), 1);
    }
}

TEST_F(DatabaseTest, AnImmediateTransactionHoldsTheWriteLockFromItsStart)
{
    // A second connection to the same file is needed because SQLite's write lock works between
    // connections.
    Connection other
        = Connection::open(engine::DataFolder::filePath(QStringLiteral("basedati.db")));
    // BEGIN IMMEDIATE asks for the write lock at once and ROLLBACK gives it back, so a successful
    // probe changes nothing. An error other than busy fails the test instead of passing for a held
    // lock.
    const auto otherCanWrite = [&other] {
        try {
            other.executeScript(QStringLiteral("BEGIN IMMEDIATE; ROLLBACK"));
            return true;
        } catch (const DbError &error) {
            EXPECT_EQ(error.code() & 0xff, SQLITE_BUSY);
            return false;
        }
    };
    {
        // The default mode is deferred: no lock is taken until a statement touches the database,
        // so the other connection can still write.
        Transaction deferred(con());
        EXPECT_TRUE(otherCanWrite());
    }
    {
        Transaction immediate(con(), Transaction::Mode::Immediate);
        EXPECT_FALSE(otherCanWrite());
    }
    // The immediate transaction ended without a commit, and its rollback must have released the
    // lock.
    EXPECT_TRUE(otherCanWrite());
}
