// The exam record: the STATISTICHE row in every column's format and the table kept to about the
// last ten simulations, on a battery file made from the real template.
#include "CoreFixture.h"
#include "core/Basedati.h"
#include "core/Names.h"
#include "quiz/end/ExamRecord.h"

#include <QLocale>

using namespace quiz::end;

namespace {

// One stored row as SQLite holds it, with the storage class of every column.
struct StoredRow {
    core::STATISTICHE row;
    // Storage classes joined by blanks in the order of the SELECT in rows(); the value of inviato
    // follows its own class.
    QString types;
};

class Record : public CoreFixture {
protected:
    const QString id = QStringLiteral("1011");

    void SetUp() override
    {
        CoreFixture::SetUp();
        file = std::make_unique<core::Basedati>(QStringLiteral("basedati.db"), core::NomeDB(id));
        // A failed ASSERT in SetUp skips the test body, which would otherwise dereference a null
        // con through db().
        ASSERT_TRUE(file->con);
    }

    // Needs the file open: after file.reset() there is nothing to dereference, so the missing-file
    // test stays away from this and from the helpers built on it.
    core::Connection &db() { return *file->con; }

    // Rows already stored, one a day from 1 March 2024 (`sameFirst` of them at the first moment).
    void stored(int rows, int sameFirst = 1)
    {
        for (int i = 0; i < rows; ++i) {
            // The first sameFirst rows clamp to day 1 and later rows follow a day apart. With
            // sameFirst 2, i = 0, 1, 2, 3 gives days 1, 1, 2, 3. Days stay within March, so the
            // count must not go past 31 distinct moments.
            const int day = std::max(i - sameFirst + 1, 0) + 1;
            core::STATISTICHE row;
            row.data = colonnaData(QDateTime(QDate(2024, 3, day), QTime(8, 0)));
            row.domande = 80;
            row.esame = 1;
            row.tempo = QStringLiteral("10:00");
            row.svolti = 80;
            row.esatte = i;
            // Inserts without pruning, unlike registraEsame. The 12-row case depends on this,
            // since it needs more rows in place than pruning would have left.
            ScriveInDatabaseRisutatoQuiz(db(), row);
        }
    }
    QStringList moments()
    {
        QStringList list;
        // The column is text, but year, month, day and time are zero-padded in that order, so
        // sorting the text sorts by time.
        for (const auto &row : db().query<core::STATISTICHE>(
                 QStringLiteral("SELECT data FROM STATISTICHE ORDER BY data")))
            list.append(row.data);
        return list;
    }
    QList<StoredRow> rows()
    {
        struct Types {
            QString name;
            static const auto &columns()
            {
                // A local class may not have static data members, so the column table is a static
                // inside a function.
                static const std::array<core::Column<Types>, 1> c { {
                    core::column<&Types::name>("t"),
                } };
                return c;
            }
        };
        QList<StoredRow> list;
        // The two queries are matched by index, which holds while no two rows share a moment. The
        // tests that call this store a single row first.
        const auto records = db().query<core::STATISTICHE>(
            QStringLiteral("SELECT * FROM STATISTICHE ORDER BY data"));
        // In SQLite, joining with a NULL gives NULL, so a NULL inviato would lose the whole text
        // and not just its own part.
        const auto types = db().query<Types>(QStringLiteral(
            "SELECT typeof(inviato) || ' ' || inviato || ' ' || typeof(data) || ' ' || "
            "typeof(domande) || ' ' || typeof(esatte) || ' ' || typeof(esame) || ' ' || "
            "typeof(tempo) || ' ' || typeof(puntiXGruppi) || ' ' || typeof(svolti) || ' ' || "
            "typeof(punti) AS t FROM STATISTICHE ORDER BY data"));
        for (qsizetype i = 0; i < records.size(); ++i)
            list.append({ records[i], types.value(i).name });
        return list;
    }

    // Held open for the whole test; the missing-file test releases it before deleting the file
    // underneath.
    std::unique_ptr<core::Basedati> file;
};

// Builds the counts of an exam run. The lists hold one entry per subject, right answers first and
// answered ones second, and nothing here checks that they add up to the totals.
RunCounts run(int n, int answered, int right, float punti, QList<int> esatti, QList<int> fatti)
{
    RunCounts counts;
    counts.NrDomandeQuiz = n;
    counts.contaRisposte = answered;
    counts.contaRisposteEsatte = right;
    counts.PuntiQuiz = punti;
    counts.InSimulaEsame = true;
    counts.esattiPerMat = std::move(esatti);
    counts.fattiPerMat = std::move(fatti);
    return counts;
}

TEST(RecordColumns, EachInItsFormat)
{
    EXPECT_EQ(colonnaData(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 41))),
              QStringLiteral(" 2024/03/07 09:05:41"));
    EXPECT_EQ(colonnaData(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 0))),
              QStringLiteral(" 2025/12/31 23:59:00"));

    // The four-character times gain a leading zero, even the "-:--" placeholder, while those of
    // five or six characters stay as they are.
    const std::pair<const char *, const char *> times[] = {
        { "2:30", "02:30" }, { "12:05", "12:05" },   { "-:--", "0-:--" },
        { "0:00", "00:00" }, { "125:00", "125:00" },
    };
    for (const auto &[taken, column] : times)
        EXPECT_EQ(colonnaTempo(QString::fromLatin1(taken)), QString::fromLatin1(column)) << taken;

    // Each subject gives right-answered, in list order: 4 right of 6 answered in the second
    // becomes "4-6", and untouched subjects still keep their place as "0-0".
    EXPECT_EQ(puntiXGruppi({ 0, 4, 0 }, { 0, 6, 0 }), QStringLiteral("0-0,4-6,0-0"));
    EXPECT_EQ(puntiXGruppi({ 3, 0, 7 }, { 5, 2, 7 }), QStringLiteral("3-5,0-2,7-7"));
    EXPECT_EQ(puntiXGruppi({ 0 }, { 0 }), QStringLiteral("0-0")); // the subject list's one entry
    // Qt treats null and empty strings as equal, so either result passes.
    EXPECT_EQ(puntiXGruppi({}, {}), QString());
}

TEST(RecordColumns, ScoreInSinglePrecisionStoredAsTheNumberItReads)
{
    // 0.1 × 3 in double precision would be 0.30000000000000004.
    EXPECT_EQ(colonnaPunti(0.1f * 3), 0.3);
    EXPECT_EQ(colonnaPunti(0.1f * 25), 2.5);
    EXPECT_EQ(colonnaPunti(0.25f * 7), 1.75);
    // The float product is about 0.69999999 when widened to double, so this exact match fails
    // unless the score is converted through its short decimal form.
    EXPECT_EQ(colonnaPunti(0.1f * 7), 0.7);
    EXPECT_EQ(colonnaPunti(0.0f), 0.0);
}

TEST_F(Record, TheRowOfEachCase)
{
    const QDateTime moment(QDate(2024, 3, 7), QTime(9, 5, 41));
    const struct {
        const char *what;
        RunCounts counts;
        QString taken;
        // Filled by position: moment, questions, right, exam flag, time, answered, points,
        // subjects. Right comes before answered, the reverse of the arguments of run().
        core::STATISTICHE expected;
    } cases[] = {
        { "handed in after 30 of 80, 25 right",
          run(80, 30, 25, 0.1f, { 20, 5 }, { 22, 8 }),
          "57:30",
          { " 2024/03/07 09:05:41", 80, 25, 1, "57:30", 30, 2.5f, "20-22,5-8" } },
        { "80 of 80, 80 right",
          run(80, 80, 80, 0.1f, { 80 }, { 80 }),
          "2:05",
          { " 2024/03/07 09:05:41", 80, 80, 1, "02:05", 80, 8.0f, "80-80" } },
        { "0.25 points, 7 right in the second of three subjects",
          run(10, 9, 7, 0.25f, { 0, 7, 0 }, { 0, 9, 0 }),
          "-:--",
          { " 2024/03/07 09:05:41", 10, 7, 1, "0-:--", 9, 1.75f, "0-0,7-9,0-0" } },
    };
    for (const auto &c : cases) {
        // Empties the table so that the single row found afterwards belongs to this case.
        db().execute(QStringLiteral("DELETE FROM STATISTICHE"));
        registraEsame(id, rigaEsame(c.counts, c.taken, moment));
        const auto stored = rows();
        ASSERT_EQ(stored.size(), 1) << c.what;
        const core::STATISTICHE &row = stored[0].row;
        EXPECT_EQ(row.data, c.expected.data) << c.what;
        EXPECT_EQ(row.domande, c.expected.domande) << c.what;
        EXPECT_EQ(row.esatte, c.expected.esatte) << c.what;
        EXPECT_EQ(row.esame, 1) << c.what;
        EXPECT_EQ(row.tempo, c.expected.tempo) << c.what;
        EXPECT_EQ(row.svolti, c.expected.svolti) << c.what;
        // Exact comparison works because 2.5, 8 and 1.75 have exact binary forms.
        EXPECT_EQ(row.punti, c.expected.punti) << c.what;
        EXPECT_EQ(row.puntiXGruppi, c.expected.puntiXGruppi) << c.what;
        // The whole score 8 must be stored as real too, not as an integer.
        EXPECT_EQ(stored[0].types,
                  QStringLiteral("integer 0 text integer integer integer text text integer real"))
            << c.what;
    }
}

TEST_F(Record, AnItalianNumberFormatChangesNothing)
{
    // given a process whose number format writes 2.5 as "2,5"
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    // when a result is stored
    registraEsame(id,
                  rigaEsame(run(80, 30, 25, 0.1f, { 25 }, { 30 }), QStringLiteral("2:30"),
                            QDateTime(QDate(2024, 3, 7), QTime(9, 5, 41))));
    // Restored before the checks, because a failed ASSERT leaves the test at once and would pass
    // the Italian default on to later tests.
    QLocale::setDefault(before);

    // then the row is whole, its score a number
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].row.punti, 2.5f);
    // typeof(punti) comes last in the text, so the ending alone tells the score's class.
    EXPECT_TRUE(stored[0].types.endsWith(QStringLiteral(" real")));
}

TEST_F(Record, PruningKeepsAboutTheLastTen)
{
    // Later than any moment from stored(), so the new row sorts last and is not itself the oldest.
    const QDateTime now(QDate(2024, 4, 30), QTime(18, 0));
    const QString newRow = colonnaData(now);
    const struct {
        const char *what;
        int rows;
        int sameFirst;
        // Rows left once the new one is in: 9 + 1 = 10, 10 - 1 + 1 = 10, 12 - 1 + 1 = 12, 10 - 2 +
        // 1 = 9.
        int after;
    } cases[] = {
        { "9 rows: nothing goes", 9, 1, 10 },
        { "10 rows: the oldest goes", 10, 1, 10 },
        { "12 rows: only the oldest moment goes", 12, 1, 12 },
        { "10 rows, two of the oldest moment: both go", 10, 2, 9 },
    };
    for (const auto &c : cases) {
        db().execute(QStringLiteral("DELETE FROM STATISTICHE"));
        stored(c.rows, c.sameFirst);
        const QStringList before = moments();
        registraEsame(id, rigaEsame(run(80, 80, 40, 0.1f, {}, {}), QStringLiteral("5:00"), now));

        const QStringList after = moments();
        EXPECT_EQ(after.size(), c.after) << c.what;
        EXPECT_EQ(after.last(), newRow) << c.what;
        QStringList expected = before;
        // The threshold looks at the count before the insert. Pruning goes by moment, not by row,
        // so removeAll drops both rows when two share the oldest one.
        if (c.rows >= 10)
            expected.removeAll(before.first());
        expected.append(newRow);
        EXPECT_EQ(after, expected) << c.what;
    }
}

TEST_F(Record, AFailedInsertKeepsTheOldestRow)
{
    // given ten stored rows and a file that refuses a new one
    stored(10);
    // Ten rows is the smallest count at which a successful store drops the oldest; with nine, an
    // unchanged table would say nothing about the rollback.
    const QStringList before = moments();
    // Created after stored(), whose inserts it would refuse as well. ABORT undoes the failing
    // statement but leaves the transaction open, so an earlier delete comes back only through an
    // explicit rollback.
    db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON STATISTICHE "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    // when a result is stored
    EXPECT_THROW(registraEsame(id,
                               rigaEsame(run(80, 80, 40, 0.1f, {}, {}), QStringLiteral("5:00"),
                                         QDateTime(QDate(2024, 4, 30), QTime(18, 0)))),
                 core::DbError);

    // then the pruning was rolled back with it
    EXPECT_EQ(moments(), before);
}

TEST_F(Record, AMissingBatteryFileIsToldAndNeitherMadeNorInTheWayOfOtherFiles)
{
    // given: the battery's file gone from the device
    file.reset();
    // The connection is closed first, so the deletion leaves no open handle on the file. A plain
    // SQLite open creates a missing file, which is why its absence is checked again after the
    // throw.
    ASSERT_TRUE(QFile::remove(dataFile(core::NomeDB(id))));

    // when a result is stored
    EXPECT_THROW(registraEsame(id,
                               rigaEsame(run(80, 80, 40, 0.1f, {}, {}), QStringLiteral("5:00"),
                                         QDateTime(QDate(2024, 4, 30), QTime(18, 0)))),
                 core::DbError);

    // then: no file was made for it, and the main database still opens
    EXPECT_FALSE(QFile::exists(dataFile(core::NomeDB(id))));
    EXPECT_FALSE(state->DatabaseNonCopiato);
    EXPECT_TRUE(core::Basedati(core::NomeDB(QString())).con);
}

} // namespace
