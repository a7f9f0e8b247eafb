// The seven counters over a real battery file, and their cache by subject filter.
#include "QuizMenuData.h"
#include "quizmenu/Counters.h"

using quizmenu::CounterCache;
using quizmenu::countQuestions;
using quizmenu::Counts;

namespace {

// Every level of the ladder in three subjects, a level outside the four counted ones (0: not
// done by the difference, though the not-done mode does not load it), favourites at several
// levels, and a subject with no favourite.
const QList<Question> questions = {
    { "MAT", std::nullopt, false },
    { "MAT", std::nullopt, true },
    { "MAT", -2, false },
    { "MAT", -2, true },
    { "MAT", -1, false },
    { "MAT", -11, false },
    { "MAT", -111, true },
    { "MAT", -111, false },
    { "MAT", 0, false },
    { "STO", std::nullopt, false },
    { "STO", -2, false },
    { "STO", -1, true },
    { "STO", -1, false },
    { "STO", -11, false },
    { "STO", -11, false },
    { "GEO", std::nullopt, false },
    { "GEO", std::nullopt, false },
    { "GEO", -111, false },
};

// What the counters must show, worked out from the questions themselves.
Counts expected(const QStringList &subjects)
{
    Counts c;
    for (const Question &q : questions) {
        if (!subjects.isEmpty() && !subjects.contains(q.materia))
            continue;
        ++c.quizTutti;
        c.quizErrati += q.indice == -2;
        c.quizRipasso += q.indice == -1;
        c.quiz2Ripasso += q.indice == -11;
        c.quizEsatti += q.indice == -111;
        c.quizPreferito += q.preferito;
    }
    c.quizNonEff = c.quizTutti - c.quizErrati - c.quizRipasso - c.quiz2Ripasso - c.quizEsatti;
    return c;
}

class Counters : public QuizMenuData {
protected:
    void SetUp() override
    {
        QuizMenuData::SetUp();
        writeBattery(QStringLiteral("9001"), questions);
    }
};

} // namespace

TEST_F(Counters, EachLevelFavouritesAndTheDifferenceForEverySubjectFilter)
{
    const QList<QStringList> filters = {
        {},
        { QStringLiteral("MAT") },
        { QStringLiteral("STO"), QStringLiteral("GEO") },
        { QStringLiteral("GEO") }, // no favourite, nothing wrong
        { QStringLiteral("XYZ") }, // a subject the battery does not have
    };
    for (const QStringList &filter : filters) {
        const Counts counted = countQuestions(*battery, filter);
        const Counts want = expected(filter);
        const QString f = filter.join(QLatin1Char(','));
        EXPECT_EQ(counted.quizErrati, want.quizErrati) << f.toStdString();
        EXPECT_EQ(counted.quizRipasso, want.quizRipasso) << f.toStdString();
        EXPECT_EQ(counted.quiz2Ripasso, want.quiz2Ripasso) << f.toStdString();
        EXPECT_EQ(counted.quizEsatti, want.quizEsatti) << f.toStdString();
        EXPECT_EQ(counted.quizTutti, want.quizTutti) << f.toStdString();
        EXPECT_EQ(counted.quizNonEff, want.quizNonEff) << f.toStdString();
        EXPECT_EQ(counted.quizPreferito, want.quizPreferito) << f.toStdString();
    }
}

TEST_F(Counters, AQuestionAtAnUncountedLevelCountsAsNotDone)
{
    // MAT holds one question at level 0 and two never answered.
    const Counts mat = countQuestions(*battery, { QStringLiteral("MAT") });
    EXPECT_EQ(mat.quizNonEff, 3);
}

TEST_F(Counters, ASubjectIdIsAValueNotSql)
{
    batteries::addQuestion(*battery, 100, QStringLiteral("M') OR ('1'='1"));
    const Counts counted = countQuestions(*battery, { QStringLiteral("M') OR ('1'='1") });
    EXPECT_EQ(counted.quizTutti, 1);
    EXPECT_EQ(counted.quizNonEff, 1);
}

TEST_F(Counters, AFileWithoutQuestionsTableFailsLoudly)
{
    core::Connection empty = core::Connection::open(dataFile(QStringLiteral("vuoto.db")));
    EXPECT_THROW(countQuestions(empty, {}), core::DbError);
}

TEST(CounterCache, HoldsTheLastFilterByValueAndNeverCountedIsNotAllSubjects)
{
    CounterCache cache;
    EXPECT_FALSE(cache.holds({})); // the first count of a visit always runs
    const Counts counted { 1, 2, 3, 4, 20, 10, 5 };
    cache.store({}, counted);
    EXPECT_TRUE(cache.holds({}));
    EXPECT_EQ(cache.current(), counted);
    EXPECT_FALSE(cache.holds({ QStringLiteral("MAT") }));

    cache.store({ QStringLiteral("MAT"), QStringLiteral("STO") }, counted);
    EXPECT_TRUE(cache.holds(QStringList { QStringLiteral("MAT") } << QStringLiteral("STO")));
    EXPECT_FALSE(cache.holds({}));

    cache.forget();
    EXPECT_FALSE(cache.holds({ QStringLiteral("MAT"), QStringLiteral("STO") }));
    EXPECT_FALSE(cache.lastFilter().has_value());
}
