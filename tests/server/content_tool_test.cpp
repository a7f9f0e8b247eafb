// The content tool: its refusals name the file and the question; the synthetic generator is
// deterministic; the real content passes.
#include "LengthCue.h"
#include "Library.h"
#include "ServerDatabase.h"
#include "ServerProcess.h"
#include "Sqlite.h"
#include "Synthetic.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Creates or overwrites a file, which is how a test swaps one file of a fixture copy. The ASSERT
// needs a function returning void and leaves only this helper, so after a failed open the caller
// still runs on.
void write(const QString &path, const QByteArray &text)
{
    // Some cases write to folders that the fixture copy lacks, such as batterie/1012 and
    // batterie/7777, and QFile does not create parent folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A copy of the fixture content with one file replaced.
void copyFixture(const QString &to)
{
    const QDir from(fixture::contentDir());
    // The list is explicit: a file added to the fixture reaches the copies only when it is named
    // here too. Relative paths keep the folder layout that the loader's messages quote.
    for (const QString &relative :
         { QStringLiteral("catalogue.json"), QStringLiteral("batterie/1011/DCOST.json"),
           QStringLiteral("batterie/1011/STO.json"), QStringLiteral("img/123.png"),
           QStringLiteral("img2059995/2060001.png") }) {
        QFile source(from.filePath(relative));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << relative.toStdString();
        write(QDir(to).filePath(relative), source.readAll());
    }
}

// A question as a content file holds it; a null explanation leaves the field out.
QByteArray question(const char *testo, const char *risposte, int corretta, qint64 id = 42,
                    const char *immagine = "", const char *spiegazione = "Perché è così.")
{
    const QString explanation = spiegazione
        ? QStringLiteral(R"(, "spiegazione": "%1")").arg(QString::fromUtf8(spiegazione))
        : QString();
    return QStringLiteral(R"({ "id": %1, "testo": "%2", "immagine": "%3", "risposte": [%4],)"
                          R"( "corretta": %5%6 })")
        .arg(id)
        .arg(QString::fromUtf8(testo), QString::fromUtf8(immagine), QString::fromUtf8(risposte))
        .arg(corretta)
        .arg(explanation)
        .toUtf8();
}

} // namespace

// Each row breaks one file in a new copy of the fixture and expects loadLibrary() to throw a
// ContentError whose message holds both the complaint and the place. Answers are counted from 1,
// in the field corretta as well as in the messages, which is why 0 is refused and a blank second
// answer is reported as answer 2.
TEST(ContentTool, RefusesBrokenContentNamingFileAndQuestion)
{
    // Has an id of its own, 41, so that in rows that pair it with a broken question the message
    // must single out question 42.
    const QByteArray good = question("Domanda buona?", R"("a", "b", "c")", 1, 41);
    // An id is checked at two levels. 10110101 repeated in another subject of competition 1011 is
    // a duplicate within that battery, while 10110201 reused under 1012 is reported with the file
    // that had it first. Answers are compared with their spaces evened out, so " Al  popolo "
    // equals "Al popolo".
    const struct {
        const char *name;
        const char *file; // replaced in the fixture copy
        QByteArray text;
        const char *expected; // in the message, besides the file name
    } cases[] = {
        { "field separator in the text", "batterie/1011/DCOST.json",
          "[" + question("Vero|@falso?", R"("a", "b", "c")", 1) + "]",
          "question 42: text holds a separator" },
        { "record separator in an answer", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("a§#]", "b", "c")", 1) + "]",
          "question 42: text holds a separator" },
        { "right answer beyond the answers", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("a", "b", "c")", 4) + "]",
          "question 42: right answer 4 is not one of its 3 answers" },
        { "right answer zero", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("a", "b", "c", "d")", 0) + "]",
          "question 42: right answer 0" },
        { "two answers", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("a", "b")", 1) + "]", "question 42: needs 3 to 5 answers" },
        { "duplicate id in a battery", "batterie/1011/STO.json",
          "[" + question("Domanda?", R"("a", "b", "c")", 1, 10110101) + "]",
          "question 10110101: duplicate id in battery 1011" },
        { "duplicate id across batteries", "batterie/1012/GEO.json",
          "[" + question("Domanda?", R"("a", "b", "c")", 1, 10110201) + "]",
          "question 10110201: id already used in batterie/1011/STO.json" },
        { "missing picture", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("a", "b", "c")", 1, 42, "999.png") + "]",
          "question 42: picture img/999.png is missing" },
        { "separator in the explanation", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("a", "b", "c")", 1, 42, "", "Vero|@falso.") + "]",
          "question 42: text holds a separator" },
        { "no explanation", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("a", "b", "c")", 1, 42, "", nullptr) + "]",
          "question 42: missing text \"spiegazione\"" },
        { "blank explanation", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("a", "b", "c")", 1, 42, "", "  ") + "]",
          "question 42: missing text \"spiegazione\"" },
        { "empty distractor", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("a", " ", "c")", 1) + "]",
          "question 42: answer 2 is empty" },
        { "distractor repeating the key", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("b", "Al popolo", " Al  popolo ")", 2) + "]",
          "question 42: answer 3 repeats the right answer" },
        { "key repeating a distractor", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("a", "b", "b")", 3) + "]",
          "question 42: answer 2 repeats the right answer" },
        { "two distractors the same", "batterie/1011/DCOST.json",
          "[" + question("Domanda?", R"("a", "b", "b")", 1) + "]",
          "question 42: answers 2 and 3 are the same" },
        { "question repeated in a battery but for case, spaces and punctuation",
          "batterie/1011/STO.json",
          "[" + good + ", "
              + question("secondo l'art.1 della costituzione: a chi appartiene la sovranità",
                         R"("a", "b", "c")", 1)
              + "]",
          "question 42: same text as question 10110101 in batterie/1011/DCOST.json" },
        { "lone surrogate", "batterie/1011/DCOST.json",
          "[" + question(R"(Rotto \ud800?)", R"("a", "b", "c")", 1) + "]",
          "question 42: text holds a lone surrogate" },
        { "subject not of the competition", "batterie/1011/GEO.json", "[" + good + "]",
          "GEO is not a subject of competition 1011" },
        { "unknown competition folder", "batterie/7777/STO.json", "[" + good + "]",
          "no competition with this id" },
        { "picture in the wrong folder", "img/2060002.png", "png",
          "the picture folder rule puts this name in img2059995/" },
        { "unsafe competition id", "catalogue.json",
          R"({ "enti": [ { "id": "E", "name": "Ente" } ], "materie": [],
               "concorsi": [ { "id": "../x", "id_ente": "E", "name": "n", "anno": "2020",
                               "complete_name": "c", "materie": [] } ] })",
          "concorso: id \"../x\" must be" },
    };
    // Every row is expected to be refused, and the checks in the loop are non-fatal, so one wrong
    // message does not hide the results of later rows.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, deleted at the end of the pass, keeps one row's broken file
        // out of the next row's library.
        QTemporaryDir dir;
        copyFixture(dir.path());
        write(dir.filePath(QString::fromUtf8(c.file)), c.text);
        try {
            content::loadLibrary(dir.path());
            // Reached only when loading did not throw. An exception of another type is not caught
            // here and ends the test as a failure.
            ADD_FAILURE() << "accepted";
        } catch (const content::ContentError &e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            // the file named is the one at fault (a folder for an unknown competition)
            const std::string where = std::string(c.file) == "batterie/7777/STO.json"
                ? "batterie/7777: "
                : std::string(c.file) + ": ";
            // The colon and space belong to the search, so the path must appear as the location in
            // front of the complaint. For competition 7777 that location is the folder, because
            // the fault lies in its name and not in STO.json.
            EXPECT_NE(message.find(where), std::string::npos) << message;
        }
    }
}

// The counterpart of the refusals above: near repeats that must load. The picture counts when
// questions are compared, and answers that differ only in a comma or a capital stay distinct,
// since a question about punctuation depends on just that.
TEST(ContentTool, AcceptsWhatOnlyLooksRepeated)
{
    QTemporaryDir dir;
    copyFixture(dir.path());
    // DCOST's 10110102 with another picture; answers apart by a comma or a capital alone
    write(
        dir.filePath(QStringLiteral("batterie/1011/STO.json")),
        "["
            + question("Nel modulo la casella \\\"#-c:\\\" indica il numero della risposta: quale "
                       "simbolo 𝔸 segue?",
                       R"("a", "b", "c")", 1, 43, "2060001.png")
            + ", "
            + question(
                "Quale frase è punteggiata bene?",
                R"("Dopo l'allarme, è partita.", "Dopo l'allarme è partita.", "dopo l'allarme è partita.")",
                1, 44)
            + "]");
    // A refusal would throw here and fail the test.
    const content::Library library = content::loadLibrary(dir.path());
    // The three DCOST questions of the fixture plus the two written above, which replaced the two
    // in STO.json.
    EXPECT_EQ(library.domande.size(), 5);
}

// Checks the arithmetic on a library built in memory, with no files or loader involved. The score
// is what always picking the longest answer would earn: a key that ties with others for the
// longest earns an equal share, and a shorter key earns nothing.
TEST(ContentTool, LengthCueSharesTiesAndComparesWithChance)
{
    content::Library library;
    // B stands before A so that the expected rows show catalogue order rather than alphabetical
    // order. C has no questions and must not produce a row.
    library.catalogue.materie = { { QStringLiteral("B"), QStringLiteral("Bi") },
                                  { QStringLiteral("A"), QStringLiteral("A") },
                                  { QStringLiteral("C"), QStringLiteral("Senza domande") } };
    // Sets only the subject, the answers and the key, which counts from 1 as in the content files.
    const auto domanda = [](const char *materia, QStringList risposte, int corretta) {
        content::Domanda d;
        d.idMateria = QString::fromLatin1(materia);
        d.risposte = std::move(risposte);
        d.corretta = corretta;
        return d;
    };
    library.domande = {
        domanda("A", { "lungo lungo", "b", "c" }, 1), // the longest: 1
        domanda("A", { "aa", "bb", "c" }, 1), // one of two longest: 1/2
        domanda("B", { "a", "bb", "ccc", "dd" }, 1), // not the longest: 0
        domanda("B", { "abc", "abd", "abe", "abf", "abg" }, 5), // one of five: 1/5
    };
    const QList<content::LengthCue> rows = content::lengthCue(library);
    // Two subjects with questions plus the total. This must be fatal, because the loop below uses
    // the row number as an index into expected.
    ASSERT_EQ(rows.size(), 3);
    // Chance is the mean of one over the number of answers: B has questions with 4 and 5 answers,
    // so (0.25 + 0.2) / 2 = 0.225. The row with an empty id is the total over all four questions,
    // 1.7 / 4 = 0.425 for the longest.
    const struct {
        const char *materia;
        int questions;
        double longest, chance;
    } expected[] = {
        { "B", 2, (0 + 0.2) / 2, (1.0 / 4 + 1.0 / 5) / 2 },
        { "A", 2, (1 + 0.5) / 2, 1.0 / 3 },
        { "", 4, (1 + 0.5 + 0 + 0.2) / 4, (1.0 / 3 + 1.0 / 3 + 1.0 / 4 + 1.0 / 5) / 4 },
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].idMateria, QString::fromLatin1(expected[i].materia));
        EXPECT_EQ(rows[i].questions, expected[i].questions);
        // Compares with a tolerance of a few units in the last place, so the order in which the
        // fractions are summed does not matter.
        EXPECT_DOUBLE_EQ(rows[i].longest, expected[i].longest);
        EXPECT_DOUBLE_EQ(rows[i].chance, expected[i].chance);
    }
}

// Runs the built program as a separate process and checks what a script would rely on: exit code 0
// for success, 1 for refused content, 2 for unusable arguments, with the report on standard output
// and refusals on standard error.
TEST(ContentTool, CommandLineChecksAndBuilds)
{
    const QString tool = fixture::binDir() + QStringLiteral("/boravia-content");
    const auto good = fixture::run(tool, { QStringLiteral("check"), fixture::contentDir() });
    EXPECT_EQ(good.exitCode, 0) << good.err.toStdString();
    // In the rows checked next, chance is weighted by question: DCOST has 3, 4 and 5 answers, (1/3
    // + 1/4 + 1/5) / 3 = 26.1 %, both STO questions have 3, and the total is (3 × 26.1 + 2 × 33.3)
    // / 5 = 29.0 %. The difference is longest minus chance, 16.7 - 29.0 = -12.3 points.
    EXPECT_TRUE(good.out.contains(QStringLiteral("2 competitions, 5 questions, 2 pictures")))
        << good.out.toStdString();
    // the fixture's keys are never strictly the longest: 0 + 0 + 1/2 + 1/3 + 0 over 5
    for (const char *row : { "\n  DCOST      3 questions  longest  16.7 %  chance  26.1 %",
                             "\n  STO        2 questions  longest  16.7 %  chance  33.3 %",
                             "\n  all        5 questions  longest  16.7 %  chance  29.0 %  -12.3 "
                             "points\n" })
        EXPECT_TRUE(good.out.contains(QString::fromUtf8(row))) << good.out.toStdString();

    QTemporaryDir dir;
    copyFixture(dir.path());
    write(dir.filePath(QStringLiteral("batterie/1011/STO.json")),
          "[" + question("Vero|@falso?", R"("a", "b", "c")", 1, 77) + "]");
    const auto bad = fixture::run(tool, { QStringLiteral("check"), dir.path() });
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("refused: ")));
    EXPECT_TRUE(bad.err.contains(QStringLiteral("batterie/1011/STO.json: question 77")))
        << bad.err.toStdString();

    // a refused folder never replaces a database built before
    const QString db = dir.filePath(QStringLiteral("server.db"));
    // Built from the intact fixture, but stored in the folder with the broken copy, so that the
    // refused build below finds a database already in place.
    EXPECT_EQ(fixture::run(tool, { QStringLiteral("build-server-db"), fixture::contentDir(), db })
                  .exitCode,
              0);
    const qint64 size = QFileInfo(db).size();
    EXPECT_EQ(fixture::run(tool, { QStringLiteral("build-server-db"), dir.path(), db }).exitCode,
              1);
    // An unchanged size stands for an untouched file; the contents are not compared.
    EXPECT_EQ(QFileInfo(db).size(), size);
    // The pattern also matches names that merely begin with server.db, so a journal or temporary
    // file left by either build would show up.
    EXPECT_EQ(
        QDir(dir.path()).entryList({ QStringLiteral("server.db*") }, QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("server.db") });

    // Zero questions is an error in the arguments, not in the content, hence 2 instead of 1.
    EXPECT_EQ(fixture::run(tool,
                           { QStringLiteral("generate"), QStringLiteral("--questions"),
                             QStringLiteral("0"), dir.path() })
                  .exitCode,
              2);
}

// The same count and seed must give the same questions in the same order, and another seed must
// give different ones. The result then goes through writeContentFolder() and loadLibrary(), so the
// generator has to obey the same rules as real content.
TEST(ContentTool, SyntheticBatteriesAreDeterministicAndValid)
{
    const content::Library a = content::syntheticLibrary(2000, 7);
    const content::Library b = content::syntheticLibrary(2000, 7);
    const content::Library other = content::syntheticLibrary(2000, 8);
    ASSERT_EQ(a.domande.size(), 2000);
    bool differs = false;
    QSet<int> answerCounts;
    for (qsizetype i = 0; i < a.domande.size(); ++i) {
        EXPECT_EQ(a.domande[i].testo, b.domande[i].testo);
        EXPECT_EQ(a.domande[i].risposte, b.domande[i].risposte);
        EXPECT_EQ(a.domande[i].corretta, b.domande[i].corretta);
        // One differing text is enough, since two seeds may agree on single questions.
        differs = differs || a.domande[i].testo != other.domande[i].testo;
        answerCounts.insert(int(a.domande[i].risposte.size()));
    }
    EXPECT_TRUE(differs) << "the seed matters";
    // All three sizes must occur and no others; the loader refuses fewer than 3 answers or more
    // than 5.
    EXPECT_EQ(answerCounts, QSet<int>({ 3, 4, 5 }));

    // written as a content folder, it passes every check and reads back the same
    QTemporaryDir dir;
    content::writeContentFolder(a, dir.path());
    const content::Library read = content::loadLibrary(dir.path());
    ASSERT_EQ(read.domande.size(), a.domande.size());
    for (qsizetype i = 0; i < a.domande.size(); ++i) {
        // Comparing by position means that the round trip must keep the order of the questions as
        // well as their ids.
        EXPECT_EQ(read.domande[i].id, a.domande[i].id);
        EXPECT_EQ(read.domande[i].testo, a.domande[i].testo);
    }
}

// Works on the project's own content folder instead of the fixture, so an edit to the content
// alone can make it fail.
TEST(ContentTool, TheProjectsContentPassesEveryCheck)
{
    const content::Library library
        = content::loadLibrary(fixture::sourceDir() + QStringLiteral("/content"));
    // Lower bounds, so that adding competitions or subjects does not break the test.
    EXPECT_GE(library.catalogue.concorsi.size(), 10);
    EXPECT_GE(library.catalogue.materie.size(), 25);

    // The answers' length gives nothing away: always picking the longest one scores within 5
    // points of chance over the whole content and at most 10 points above it in any subject.
    const QList<content::LengthCue> cue = content::lengthCue(library);
    // Fatal because last() below must not be called on an empty list.
    ASSERT_FALSE(cue.isEmpty());
    for (const content::LengthCue &row : cue) {
        SCOPED_TRACE(row.idMateria.toStdString());
        // The total row is the one with an empty subject id and gets the tighter limit. With a
        // chance of 0.30, a subject may reach 0.40 but the total only 0.35. A subject far below
        // chance passes.
        EXPECT_LE(row.longest - row.chance, row.idMateria.isEmpty() ? 0.05 : 0.10);
    }
    // The total comes last. It is bounded from below too, because a longest answer that is right
    // too seldom is also a hint: a candidate could rule it out.
    EXPECT_GE(cue.last().longest - cue.last().chance, -0.05);
}

TEST(ContentTool, WritersOfOneDatabaseAtOnceNeverWriteIntoEachOthersFile)
{
    // given: one library, written by four writers at the same moment to the same database,
    // as servers sharing a data folder do when they start together
    const content::Library library = content::loadLibrary(fixture::contentDir());
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("contenuti.db"));
    // Declared after library and db, which the tasks capture by reference. Futures from std::async
    // wait for their task when destroyed, so the tasks end before those two go away. The launch
    // policy matters as well: a deferred task would run only at get(), one writer after another.
    std::vector<std::future<void>> writers;
    for (int i = 0; i < 4; ++i)
        writers.push_back(
            std::async(std::launch::async, [&] { content::writeServerDatabase(library, db); }));

    // then every writer succeeds, the database is whole and nothing is left beside it
    for (auto &writer : writers)
        EXPECT_NO_THROW(writer.get());
    sqlite::Database written(db, sqlite::Database::Mode::ReadOnly);
    // SQLite answers with a single row "ok" when it finds no damage.
    sqlite::Statement check(written.handle(), "PRAGMA integrity_check");
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.text(0), QStringLiteral("ok"));
    sqlite::Statement count(written.handle(), "SELECT COUNT(*) FROM DOMANDE");
    ASSERT_TRUE(count.step());
    // Five is the fixture's question count; more would mean that several writers had added their
    // rows to one file.
    EXPECT_EQ(count.integer(0), 5);
    // Hidden files are listed too, so a leftover with a leading dot would also be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList { QStringLiteral("contenuti.db") });
    // readable by others, as the databases SQLite makes beside it (not the aside file's 0600)
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The mask can be read only by setting it, hence the two umask calls above. It belongs to the
    // whole process, so this has to come after get() has waited for every writer.
    struct stat info { };
    ASSERT_EQ(::stat(db.toLocal8Bit().constData(), &info), 0);
    // The mask 0777 drops the file type bits. With a umask of 022 the expected mode is 0644, with
    // 077 it is 0600.
    EXPECT_EQ(info.st_mode & 0777, 0644 & ~mask);
}

TEST(ContentTool, AsideFilesOfKilledWritersAreRemovedAndThoseOfLiveOnesKept)
{
    // given: the pid of a process that has ended, and files beside the database
    const pid_t gone = fork();
    // fork() returns -1 on failure, and waitpid(-1) would wait for any child instead.
    ASSERT_GE(gone, 0);
    // The child leaves at once with _exit(), which skips exit handlers and the flushing of buffers
    // copied from the test process.
    if (gone == 0)
        _exit(0);
    // Until it is waited for, an ended child remains a zombie and its pid still counts as
    // existing.
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const QString dead = QString::number(gone);
    // The test's own process is certain to be running during the write.
    const QString live = QString::number(getpid());
    QTemporaryDir dir;
    // A journal beside an aside file carries the same pid and has to go with it.
    const QStringList removed { "contenuti.db.new." + dead + ".a1B2c3",
                                "contenuti.db.new." + dead + ".a1B2c3-journal" };
    // Each name fails one condition for removal: the pid is alive, there is no pid, the pid is not
    // a number, the name only shares the beginning, or the file belongs to another database
    // although its pid is dead.
    const QStringList kept { "contenuti.db.new." + live + ".Zz9Yy8", "contenuti.db.new",
                             "contenuti.db.new.abc.def", "contenuti.db.newer",
                             "other.db.new." + dead + ".a1B2c3" };
    for (const QString &name : removed + kept)
        write(dir.filePath(name), "x");

    // when the database is written
    content::writeServerDatabase(content::loadLibrary(fixture::contentDir()),
                                 dir.filePath(QStringLiteral("contenuti.db")));

    // then only the killed writer's files went
    QStringList expected = kept + QStringList { QStringLiteral("contenuti.db") };
    // Both lists are sorted by the same function, because entryList() has an order of its own that
    // may treat upper and lower case differently.
    expected.sort();
    QStringList present = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    present.sort();
    EXPECT_EQ(present, expected);
}
