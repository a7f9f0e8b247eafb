// Reading a download body and importing it a slice per frame into a battery file.
#include "BanksFixture.h"
#include "FaultyVfs.h"
#include "LogCapture.h"
#include "banks/BatteryImport.h"
#include "banks/BatteryRegistry.h"
#include "banks/DownloadBody.h"
#include "core/Scrambling.h"
#include "wire/Encoding.h"

#include <QFile>
#include <sqlite3.h>

using namespace banks;
using State = BatteryImport::State;

namespace {

const QString key = QStringLiteral("chiave-di-prova");

struct JournalMode {
    QString journal_mode;
    static const auto &columns()
    {
        static const std::array<core::Column<JournalMode>, 1> c { {
            core::column<&JournalMode::journal_mode>("journal_mode"),
        } };
        return c;
    }
};

class Import : public BanksFixture {
protected:
    core::Connection batteryFile(const QString &id = QStringLiteral("1011"))
    {
        std::optional<core::Connection> file = openBatteryFile(id);
        EXPECT_TRUE(file);
        return std::move(*file);
    }

    // Runs the import to its end; the bar values it hands back at, and the final state.
    struct Run {
        QList<double> bars;
        State end = State::Running;
    };
    static Run runToEnd(BatteryImport &import)
    {
        Run run;
        for (int frame = 0; frame < 100000; ++frame) {
            const State s = import.step();
            if (s != State::Running) {
                run.end = s;
                return run;
            }
            run.bars.append(import.progress());
        }
        ADD_FAILURE() << "the import never ended";
        return run;
    }

    QList<core::RISPOSTE> rows(core::Connection &c)
    {
        return c.query<core::RISPOSTE>(QStringLiteral("SELECT * FROM RISPOSTE ORDER BY _id"));
    }
};

TEST_F(Import, BodyIsDecodedFromUtf7AndCut)
{
    const auto questions = domande(3);
    const DownloadBody body = readBody(wire::encodeBody(questions), QStringLiteral("1011"));
    EXPECT_EQ(body.count, 3);
    ASSERT_EQ(body.records.size(), 4); // the trailing separator leaves an empty last record
    EXPECT_EQ(wire::readQuestion(body.records[2]), questions[2]);
    EXPECT_TRUE(body.records[3].isEmpty());
}

TEST_F(Import, BodyThatIsNotUtf7IsReadAsUtf8WithALogLine)
{
    LogCapture log;
    const QString text = corpo(domande(2), 2);
    const DownloadBody body = readBody(text.toUtf8(), QStringLiteral("1011"));
    EXPECT_TRUE(log.contains(QStringLiteral("errore UTF7 concorso:1011")));
    EXPECT_EQ(body.count, 2);
    EXPECT_EQ(wire::readQuestion(body.records[1]), domande(2)[1]);
}

// The records handed out one at a time, decoding the body a piece at a time, are those of the
// body decoded whole and cut, whatever the encoding, the size or the pieces' borders.
TEST_F(Import, RecordsReadAsTheImportAsksForThemAreThoseOfTheWholeBody)
{
    QList<wire::QuestionRecord> long_ = domande(600);
    for (int i = 0; i < long_.size(); ++i) // base64 runs and "+" across many pieces
        long_[i].testo = QStringLiteral("Perché 2+%1 è più di 1 – così «sì» %2")
                             .arg(i)
                             .arg(QString(i % 7, QChar(0x20AC)));
    struct Case {
        const char *what;
        QByteArray bytes;
        bool utf7;
    } cases[] = {
        { "three questions", wire::encodeBody(domande(3)), true },
        { "600 questions, many pieces", wire::encodeBody(long_), true },
        { "not UTF-7, read as UTF-8", corpo(long_, 600).toUtf8(), false },
        { "without the trailing separator", wire::encodeUtf7(corpo(domande(4), 4, false)), true },
        { "empty", QByteArray(), true },
        // the body is scanned 256 KiB at a time: a "+-" and a base64 run across that border
        { "a plain + across a reading's border",
          QByteArray(256 * 1024 - 1, 'a') + "+-b" + wire::encodeBody(domande(2)), true },
        { "a base64 run across a reading's border",
          QByteArray(256 * 1024 - 2, 'a') + "+AOk-b" + wire::encodeBody(domande(2)), true },
    };
    for (const Case &c : cases) {
        std::optional<engine::Body> file = engine::Body::inTemporaryFile();
        ASSERT_TRUE(file && file->append(c.bytes));
        for (const engine::Body &body : { engine::Body(c.bytes), *file }) {
            const std::string what = std::string(c.what) + (body.inFile() ? ", in a file" : "");
            LogCapture log;
            const DownloadBody whole = readBody(c.bytes, QStringLiteral("1011"));
            BodyRecords records = openBody(body, QStringLiteral("1011"));
            EXPECT_EQ(records.count(), whole.count) << what;
            QStringList read;
            while (const std::optional<QString> record = records.next())
                read.append(*record);
            EXPECT_EQ(read, whole.records) << what;
            EXPECT_EQ(log.lines().count(QStringLiteral("errore UTF7 concorso:1011")),
                      c.utf7 ? 0 : 2)
                << what; // once by each reading
        }
    }
}

TEST_F(Import, CountOfTheBody)
{
    struct Case {
        QByteArray bytes;
        int count;
    } cases[] = {
        { "", 0 },
        { wire::encodeBody({}), 0 },
        { wire::encodeUtf7(QStringLiteral("#-i:1|@#-c:1")), 0 }, // record 0 without "#-r:"
        { wire::encodeUtf7(QStringLiteral("#-r: 7 |@#-i:1")), 7 },
        { wire::encodeUtf7(QStringLiteral("#-r:sette|@#-i:1")), 0 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(readBody(c.bytes, QStringLiteral("1")).count, c.count) << c.bytes.toStdString();
}

TEST_F(Import, OutcomeOfAResponse)
{
    EXPECT_EQ(bodyOutcome(QStringLiteral("Connection refused"), 10), BodyOutcome::RequestFailed);
    EXPECT_EQ(bodyOutcome(QString(), 0), BodyOutcome::NotFound);
    EXPECT_EQ(bodyOutcome(QString(), -3), BodyOutcome::NotFound);
    EXPECT_EQ(bodyOutcome(QString(), 1), BodyOutcome::ToImport);
}

TEST_F(Import, EveryQuestionIsStoredWithAnswersOneAndThreeScrambled)
{
    // given a body of 12 questions, one of them with a NUL and an astral character
    auto questions = domande(12);
    questions[4].risposte[0] = QStringLiteral("con\u0000nul e ") + QString::fromUcs4(U"\U0001F600");
    core::Connection file = batteryFile();
    const DownloadBody body = readBody(wire::encodeBody(questions), QStringLiteral("1011"));

    // when it is imported to its end
    BatteryImport import(std::move(file), body.records, body.count, key);
    const Run run = runToEnd(import);

    // then every row holds its question as sent, answers 1 and 3 scrambled with the key
    EXPECT_EQ(run.end, State::Done);
    EXPECT_EQ(import.insertedCount(), 12);
    const auto stored = rows(import.battery());
    ASSERT_EQ(stored.size(), 12);
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const auto &q = questions[i];
        const auto &r = stored[i];
        EXPECT_EQ(r._id, q.id);
        EXPECT_EQ(r.idmateria, q.idMateria);
        EXPECT_EQ(r.testo, q.testo);
        EXPECT_EQ(r.immagine, q.immagine);
        EXPECT_EQ(r.risposta1, core::EncryptDecrypt(q.risposte[0], key));
        EXPECT_NE(r.risposta1, q.risposte[0]);
        EXPECT_EQ(r.risposta2, q.risposte[1]);
        EXPECT_EQ(r.risposta3, core::EncryptDecrypt(q.risposte[2], key));
        EXPECT_EQ(r.risposta4, q.risposte[3]);
        EXPECT_EQ(r.risposta5, q.risposte[4]);
        EXPECT_EQ(r.corretta, q.corretta);
        EXPECT_EQ(r.idconcorso, q.idConcorso);
    }
    EXPECT_EQ(core::EncryptDecrypt(stored[4].risposta1, key), questions[4].risposte[0]);
    // the columns of the user's progress keep their defaults
    const auto untouched = import.battery().query<core::IntWrapper>(QStringLiteral(
        "SELECT COUNT(*) AS Count FROM RISPOSTE WHERE commento IS NULL AND indice IS NULL AND "
        "preferito IS NULL AND selezionato IS NULL"));
    EXPECT_EQ(untouched.first().Count, 12);
    // and the file is back in the rollback journal, with no log left beside it
    EXPECT_EQ(import.battery()
                  .query<JournalMode>(QStringLiteral("PRAGMA journal_mode"))
                  .first()
                  .journal_mode,
              QStringLiteral("delete"));
    EXPECT_FALSE(QFile::exists(batteryPath(QStringLiteral("1011")) + QStringLiteral("-wal")));
}

TEST_F(Import, BarMovesEveryTenRecordsAndReachesOne)
{
    struct Case {
        int questions;
        int count;
        bool trailing;
        QList<double> bars;
        int stored;
    } cases[] = {
        { 25, 25, true, { 0.4, 0.8, 1.0 }, 25 },
        { 25, 25, false, { 0.4, 0.8 }, 25 }, // without the empty record i never equals count
        { 10, 10, true, { 1.0 }, 10 },
        { 30, 12, true, { 10.0 / 12, 1.0, 1.0, 1.0 }, 12 }, // later records are ignored
        { 5, 8, false, {}, 5 }, // a count above the records imports every record
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.questions << " questions, count " << c.count);
        const QString id
            = QStringLiteral("t%1_%2_%3").arg(c.questions).arg(c.count).arg(c.trailing);
        BatteryImport import(batteryFile(id),
                             wire::splitRecords(corpo(domande(c.questions), c.count, c.trailing)),
                             c.count, key);
        const Run run = runToEnd(import);
        EXPECT_EQ(run.end, State::Done);
        ASSERT_EQ(run.bars.size(), c.bars.size());
        for (qsizetype i = 0; i < c.bars.size(); ++i)
            EXPECT_DOUBLE_EQ(run.bars[i], c.bars[i]);
        EXPECT_EQ(rows(import.battery()).size(), c.stored);
    }
}

TEST_F(Import, EachSliceIsOneCommit)
{
    BatteryImport import(batteryFile(), wire::splitRecords(corpo(domande(25), 25)), 25, key);
    int commits = 0;
    sqlite3_commit_hook(
        import.battery().handle(),
        [](void *counter) {
            ++*static_cast<int *>(counter);
            return 0;
        },
        &commits);

    // the first step switches the file to the write-ahead log (a commit of its own) first
    EXPECT_EQ(import.step(), State::Running);
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(rows(import.battery()).size(), 10);
    EXPECT_EQ(import.step(), State::Running);
    EXPECT_EQ(import.step(), State::Running);
    EXPECT_EQ(commits, 4);
    EXPECT_EQ(rows(import.battery()).size(), 25);
    EXPECT_TRUE(sqlite3_get_autocommit(import.battery().handle()));
}

TEST_F(Import, TwoRecordsWithTheSameIdLeaveTheLaterOne)
{
    auto questions = domande(3);
    questions[2].id = questions[0].id;
    questions[2].testo = QStringLiteral("la seconda versione");
    BatteryImport import(batteryFile(), wire::splitRecords(corpo(questions, 3)), 3, key);
    runToEnd(import);
    const auto stored = rows(import.battery());
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0]._id, questions[0].id);
    EXPECT_EQ(stored[0].testo, QStringLiteral("la seconda versione"));
}

TEST_F(Import, AFailingRecordCostsOnlyItself)
{
    // given a battery file that refuses question 7, and a record without a numeric id
    core::Connection file = batteryFile();
    file.executeScript(
        QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON RISPOSTE WHEN NEW._id = 7 "
                       "BEGIN SELECT RAISE(ABORT, 'domanda rifiutata'); END;"));
    QStringList records = wire::splitRecords(corpo(domande(15), 15));
    records[11].replace(QStringLiteral("#-i:12"), QStringLiteral("#-i:dodici"));
    LogCapture log;

    // when the body is imported
    BatteryImport import(std::move(file), records, 15, key);
    const Run run = runToEnd(import);

    // then the other 13 questions are stored, the slices' own rows included
    EXPECT_EQ(run.end, State::Done);
    EXPECT_EQ(import.insertedCount(), 13);
    EXPECT_EQ(import.skippedCount(), 2);
    QList<int> ids;
    for (const auto &r : rows(import.battery()))
        ids.append(r._id);
    EXPECT_EQ(ids, (QList<int> { 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15 }));

    // and each failure is logged as "errore" + message + " Codice:" + details
    QStringList failures;
    for (const QString &line : log.lines())
        if (line.startsWith(QStringLiteral("errore")))
            failures.append(line);
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("domanda rifiutata Codice:")));
    EXPECT_TRUE(failures[0].endsWith(QStringLiteral(" Codice:")
                                     + QString::number(SQLITE_CONSTRAINT_TRIGGER)))
        << failures[0].toStdString();
    EXPECT_TRUE(failures[1].endsWith(QStringLiteral(" Codice:formato")));
}

TEST_F(Import, AFailureThatEndsTheTransactionCostsItsSliceOnly)
{
    core::Connection file = batteryFile();
    file.executeScript(
        QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON RISPOSTE WHEN NEW._id = 15 "
                       "BEGIN SELECT RAISE(ROLLBACK, 'transazione annullata'); END;"));
    BatteryImport import(std::move(file), wire::splitRecords(corpo(domande(25), 25)), 25, key);
    const Run run = runToEnd(import);
    EXPECT_EQ(run.end, State::Done);
    QList<int> ids;
    for (const auto &r : rows(import.battery()))
        ids.append(r._id);
    // 11 to 14 went with the rolled-back transaction; 16 to 20 went in afresh
    EXPECT_EQ(ids, (QList<int> { 1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                 16, 17, 18, 19, 20, 21, 22, 23, 24, 25 }));
    EXPECT_EQ(import.insertedCount(), 20);
    EXPECT_EQ(import.skippedCount(), 5);
}

TEST_F(Import, AFileLockedElsewhereEndsTheImportWithoutCallingItFull)
{
    // given another connection reading the battery file, holding its lock
    core::Connection file = batteryFile();
    core::Connection reader = core::Connection::open(batteryPath(QStringLiteral("1011")));
    reader.executeScript(QStringLiteral("BEGIN; SELECT COUNT(*) FROM RISPOSTE;"));
    LogCapture log;

    // when the import starts: its switch to the write-ahead log wants the file to itself
    BatteryImport import(std::move(file), wire::splitRecords(corpo(domande(15), 15)), 15, key);
    const Run run = runToEnd(import);

    // then the slice fails, logged, and the storage is not said to be full
    EXPECT_EQ(run.end, State::Failed);
    EXPECT_TRUE(run.bars.isEmpty());
    EXPECT_FALSE(log.lines().isEmpty());
    EXPECT_TRUE(sqlite3_get_autocommit(import.battery().handle()));
    reader.executeScript(QStringLiteral("COMMIT"));
    EXPECT_TRUE(rows(import.battery()).isEmpty());
}

TEST_F(Import, FullStorageStopsTheImportAndRollsTheSliceBack)
{
    // given a battery file that cannot grow past a few pages
    core::Connection file = batteryFile();
    const int pages = file.query<core::IntWrapper>(QStringLiteral("SELECT page_count AS Count FROM "
                                                                  "pragma_page_count()"))
                          .first()
                          .Count;
    file.executeScript(QStringLiteral("PRAGMA max_page_count = %1;").arg(pages + 2));
    auto questions = domande(200);
    for (auto &q : questions)
        q.testo += QString(400, QLatin1Char('x'));

    // when a large body is imported
    BatteryImport import(std::move(file), wire::splitRecords(corpo(questions, 200)), 200, key);
    const Run run = runToEnd(import);

    // then it ends as full, with no transaction left open and only whole slices stored
    EXPECT_EQ(run.end, State::StorageFull);
    EXPECT_TRUE(sqlite3_get_autocommit(import.battery().handle()));
    EXPECT_EQ(rows(import.battery()).size() % BatteryImport::recordsPerSlice, 0);
    EXPECT_LT(rows(import.battery()).size(), 200);
}

TEST_F(Import, ADiskErrorDuringAnInsertEndsTheImportAsFailedNotDone)
{
    // given a battery whose log stops taking writes (EIO) part way through, with a cache so
    // small that the inserts spill to the log
    FaultyVfs vfs(FaultyVfs::Fault { "basedati_1011.db-wal", FaultyVfs::Call::Write,
                                     SQLITE_IOERR_WRITE, EIO, 40 });
    core::Connection file = batteryFile();
    file.executeScript(QStringLiteral("PRAGMA cache_size = 10;"));
    auto questions = domande(60);
    for (auto &q : questions)
        q.testo += QString(20000, QLatin1Char('x'));

    // when
    BatteryImport import(std::move(file), wire::splitRecords(corpo(questions, 60)), 60, key);
    const Run run = runToEnd(import);

    // then the import fails (records are not skipped one by one until it "succeeds" empty)
    ASSERT_GT(vfs.failures(), 0);
    EXPECT_EQ(run.end, State::Failed);
    EXPECT_LT(import.insertedCount(), 60);
}

} // namespace
