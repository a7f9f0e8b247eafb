// The draws, the first question and the frontier on real battery files.
#include "QuizFixture.h"
#include "quiz/QuestionStore.h"

#include <QFileInfo>
#include <QSet>

using quiz::QuestionFilter;
using quiz::QuestionStore;

namespace {

class Store : public QuizFixture {
protected:
    // Built before a test inserts its rows, so the tests depend on the store reading the file at
    // the time of the call.
    QuestionStore store { idBatteria };

    // 500 questions; the ids in `nulls` are never answered, the others answered (-1).
    void battery500(const QSet<int> &nulls)
    {
        QList<Domanda> list = series(500);
        for (Domanda &d : list)
            if (!nulls.contains(d.id))
                d.indice = -1;
        insert(list);
    }
};

// A set drops order and duplicates. Comparing its size with the length of the list is how the
// tests prove that a draw has no repeats.
QSet<int> asSet(const QList<int> &ids)
{
    return QSet<int>(ids.begin(), ids.end());
}

TEST_F(Store, ExamDrawWithoutExclusionTakesDistinctQuestionsAndWritesNothing)
{
    // given
    insert(series(500));
    // when
    const QList<int> drawn = store.drawExam(80, false);
    // then
    ASSERT_EQ(drawn.size(), 80);
    EXPECT_EQ(asSet(drawn).size(), 80);
    EXPECT_FALSE(asSet(drawn).contains(0));
    // The inserted questions all start with a NULL level, so a single level written by the draw
    // would show here.
    EXPECT_EQ(count(QStringLiteral("indice IS NOT NULL")), 0);
    // the order is random: two draws of 80 out of 500 practically never agree
    EXPECT_NE(store.drawExam(80, false), drawn);
}

TEST_F(Store, ExamDrawExcludingAnsweredTakesTheNeverAnsweredFirstAndLeavesNoMark)
{
    // given: 30 questions never answered out of 500
    QSet<int> nulls;
    // Gives ids 7, 20, 33 and so on up to 7 + 29 * 13 = 384, spread out but still inside the 500.
    for (int id = 7; nulls.size() < 30; id += 13)
        nulls.insert(id);
    battery500(nulls);
    // when
    const QList<int> drawn = store.drawExam(80, true);
    // then
    ASSERT_EQ(drawn.size(), 80);
    // The first 30 places must hold exactly the never answered questions, in whatever order. The
    // other 50 places are filled from those already answered.
    EXPECT_EQ(asSet(drawn.mid(0, 30)), nulls);
    const QSet<int> rest = asSet(drawn.mid(30));
    EXPECT_EQ(rest.size(), 50);
    EXPECT_FALSE(rest.intersects(nulls));
    EXPECT_FALSE(rest.contains(0));
    // 50 is the level the draw puts on questions while it works. None may be left behind, and the
    // 30 new questions must be back at NULL.
    EXPECT_EQ(count(QStringLiteral("indice = 50")), 0);
    EXPECT_EQ(count(QStringLiteral("indice IS NULL")), 30);
}

TEST_F(Store, ExamDrawExcludingAnsweredWithEnoughNewQuestionsWritesNothing)
{
    // given: 100 never answered
    QSet<int> nulls;
    // Gives ids 5, 10 and so on up to 500, so 100 new questions cover a draw of 80 with no need to
    // fall back on answered ones.
    for (int id = 1; id <= 100; ++id)
        nulls.insert(id * 5);
    battery500(nulls);
    // Taken after the battery has been filled, so that only the draw could change it.
    const QString before = QFileInfo(dataFile(core::NomeDB(idBatteria))).lastModified().toString();
    // when
    const QList<int> drawn = store.drawExam(80, true);
    // then
    EXPECT_TRUE(nulls.contains(asSet(drawn)));
    EXPECT_EQ(count(QStringLiteral("indice IS NULL")), 100);
    EXPECT_EQ(count(QStringLiteral("indice = -1")), 400);
    EXPECT_EQ(QFileInfo(dataFile(core::NomeDB(idBatteria))).lastModified().toString(), before);
}

TEST_F(Store, ExamDrawOnASmallBatteryPadsWithZeros)
{
    insert(series(10));
    for (bool exclude : { false, true }) {
        const QList<int> drawn = store.drawExam(80, exclude);
        ASSERT_EQ(drawn.size(), 80);
        EXPECT_EQ(asSet(drawn.mid(0, 10)), (QSet<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
        // The list always has the requested length. Id 0 stands for a position without a question,
        // so no real question may use it.
        EXPECT_EQ(drawn.mid(10), QList<int>(70, 0));
    }
}

TEST_F(Store, AFailingExamDrawLeavesNoQuestionMarked)
{
    // given: the fifth mark fails, as a full disk or a kill would stop the draw half-way
    battery500({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
    // The trigger counts the rows already at 50, lets four marks through and aborts the next one,
    // which reaches the caller as a DbError.
    db().executeScript(QStringLiteral(
        "CREATE TRIGGER guasto BEFORE UPDATE OF indice ON RISPOSTE WHEN NEW.indice = 50 AND "
        "(SELECT COUNT(*) FROM RISPOSTE WHERE indice = 50) >= 4 BEGIN SELECT RAISE(ABORT, "
        "'disco pieno'); END;"));
    // when / then
    EXPECT_THROW(store.drawExam(80, true), core::DbError);
    // The marks made before the failure have to be undone as well, or those questions would keep
    // 50 in place of their NULL level.
    EXPECT_EQ(count(QStringLiteral("indice = 50")), 0);
    EXPECT_EQ(count(QStringLiteral("indice IS NULL")), 10);
}

TEST_F(Store, FirstQuestionIsTheSmallestMatchingIdWhateverIndexSQLitePicks)
{
    // given: the subject index would give subject "A" (id 9) before subject "B" (id 5)
    insert({
        Domanda { .id = 2, .idmateria = QStringLiteral("B"), .indice = -1 },
        Domanda { .id = 5, .idmateria = QStringLiteral("B"), .indice = -2 },
        Domanda { .id = 9, .idmateria = QStringLiteral("A"), .indice = -2 },
        Domanda { .id = 11, .idmateria = QStringLiteral("C"), .indice = -2 },
        Domanda { .id = 3, .idmateria = QStringLiteral("C"), .indice = -2 },
    });
    // An empty mode accepts any level, an empty subject list accepts any subject, and no value in
    // first means that nothing matches. For level -2 in A and B the candidates are 5 and 9, so 5
    // is expected although its subject sorts later.
    struct Case {
        QString mode;
        QStringList subjects;
        std::optional<int> first;
    } cases[] = {
        { QStringLiteral(" INDICE = -2 "), { QStringLiteral("A"), QStringLiteral("B") }, 5 },
        { QStringLiteral(" INDICE = -2 "), { QStringLiteral("A") }, 9 },
        { QString(), { QStringLiteral("A"), QStringLiteral("B") }, 2 },
        { QStringLiteral(" INDICE = -2 "), {}, 3 },
        { QString(), {}, 2 },
        { QStringLiteral(" ifnull(INDICE, '') = ''"), {}, std::nullopt },
        { QStringLiteral(" INDICE = -111 "), { QStringLiteral("A") }, std::nullopt },
    };
    for (const Case &c : cases) {
        const auto row = store.first(QuestionFilter(c.mode, c.subjects));
        // Must stop the test on a mismatch, because c.first is dereferenced below on the strength
        // of row having a value.
        ASSERT_EQ(row.has_value(), c.first.has_value()) << c.mode.toStdString();
        if (row) {
            EXPECT_EQ(row->_id, *c.first)
                << c.mode.toStdString() << c.subjects.join(',').toStdString();
        }
    }
}

TEST_F(Store, TheFrontierTakesTheNextMatchingId)
{
    insert({ Domanda { .id = 10, .indice = -2 }, Domanda { .id = 15, .indice = -1 },
             Domanda { .id = 20, .indice = -2 }, Domanda { .id = 30, .indice = -2 } });
    const QuestionFilter errati(QStringLiteral(" INDICE = -2 "), {});
    // The search starts strictly above the given id. After 10 it passes over 15, whose level is
    // -1, and stops at 20.
    EXPECT_EQ(store.after(10, errati)->_id, 20);
    EXPECT_EQ(store.after(20, errati)->_id, 30);
    EXPECT_FALSE(store.after(30, errati));
    // Without a filter the level no longer matters, so 15 is next.
    EXPECT_EQ(store.after(10, QuestionFilter())->_id, 15);
}

TEST_F(Store, AModeFilterOutsideTheClosedSetMatchesNothing)
{
    insert(series(3));
    // The second text begins with a known condition, so comparing only the start of a mode would
    // let it through.
    for (const QString &bad : { QStringLiteral("1=1"), QStringLiteral(" INDICE = -2 OR 1=1 ") }) {
        const QuestionFilter filter(bad, {});
        EXPECT_FALSE(filter.condition().contains(QStringLiteral("1=1")));
        // The battery does hold three questions, so an unknown mode must match nothing and not
        // fall back to no filter at all.
        EXPECT_FALSE(store.first(filter));
    }
    // the known texts are taken whatever blanks surround them
    EXPECT_EQ(store.first(QuestionFilter(QStringLiteral("ifnull(INDICE, '') = ''"), {}))->_id, 1);
}

TEST_F(Store, SubjectIdsAreBoundNotWritten)
{
    // Written straight into the SQL, this subject id would close the quote and make the condition
    // true for both rows. Bound as a value it matches only the row that holds it.
    insert({ Domanda { .id = 1, .idmateria = QStringLiteral("x' OR '1'='1") },
             Domanda { .id = 2, .idmateria = QStringLiteral("MAT") } });
    const QuestionFilter filter({}, { QStringLiteral("x' OR '1'='1") });
    EXPECT_FALSE(filter.condition().contains(QLatin1Char('\'')));
    EXPECT_EQ(store.first(filter)->_id, 1);
    EXPECT_FALSE(store.after(1, filter));
}

TEST_F(Store, SavesTheLevelTheChoiceAndTheFavourite)
{
    insert(series(2));
    store.saveAnswer(2, -11, 3);
    // Saving the favourite comes after the answer and must leave the level and the choice as they
    // were.
    store.saveFavourite(2, true);
    EXPECT_EQ(stato(2).indice, -11);
    EXPECT_EQ(stato(2).selezionato, 3);
    EXPECT_EQ(stato(2).preferito, 1);
    // The other question still has a NULL level, so the update is limited to the given id.
    EXPECT_FALSE(stato(1).indice);
    store.saveFavourite(2, false);
    EXPECT_EQ(stato(2).preferito, 0);
}

TEST_F(Store, AMissingBatteryFileFailsAndIsNotCreated)
{
    // SQLite by default creates a missing file when it opens one, which would turn a lost battery
    // into an empty one. Both kinds of read have to fail and leave no file behind.
    const QuestionStore missing(QStringLiteral("7777"));
    EXPECT_THROW(missing.first(QuestionFilter()), core::DbError);
    EXPECT_THROW(missing.drawExam(10, false), core::DbError);
    EXPECT_FALSE(QFileInfo::exists(dataFile(core::NomeDB(QStringLiteral("7777")))));
    EXPECT_FALSE(state->DatabaseNonCopiato);
}

TEST_F(Store, ACorruptBatteryFileFails)
{
    QFile file(dataFile(core::NomeDB(idBatteria)));
    // Overwrites the whole file, header included. SQLite looks at the header only when it first
    // reads, so the error is expected from the query.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_THROW(store.byId(1), core::DbError);
}

} // namespace
