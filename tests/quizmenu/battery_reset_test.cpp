// The reset of a battery's answers and statistics, on real battery files.
#include "QuizMenuData.h"
#include "core/Preferences.h"
#include "quizmenu/BatteryReset.h"
#include "quizmenu/Counters.h"
#include "quizmenu/StatFigures.h"

using core::Preferenze;
namespace Pref = core::Pref;

namespace {

// Both tests run resetAnswersAndStatistics on a battery that has answers, selections, simulations
// and counters, once to the end and once with a forced failure. SetUp fixes the starting figures
// they compare with; some live in the battery file and some in preferences kept per battery id, so
// each test checks both places.
class BatteryReset : public QuizMenuData {
protected:
    void SetUp() override
    {
        QuizMenuData::SetUp();
        // Three questions have a counted level and one was never answered, so the not-done count
        // is 1 before a reset and 4 after it. Two are favourites.
        writeBattery(id,
                     { { "MAT", -1, true }, { "MAT", -111 }, { "STO", -2, true }, { "STO", {} } });
        battery->execute(QStringLiteral("UPDATE RISPOSTE SET selezionato = 1"));
        battery->execute(QStringLiteral("INSERT INTO STATISTICHE (data, esatte, tempo) VALUES "
                                        "(' 2024/03/01 09:00:00', 3, '10:00'), "
                                        "(' 2024/03/02 09:00:00', 4, '11:00')"));
        for (const core::PrefKey *key :
             { &Pref::SimulazioniEseguite, &Pref::SchedePro, &Pref::SchedeEsame })
            Preferenze::setInt(*key, 7, id);
        // A counter under another id, to show that the reset touches only the battery it is given.
        Preferenze::setInt(Pref::SimulazioniEseguite, 5, other);
    }
    // Takes a whole statement, which must name its result Count, the member read here.
    int rows(const char *sql)
    {
        return battery->query<core::IntWrapper>(QLatin1String(sql)).first().Count;
    }

    const QString id = QStringLiteral("9001");
    const QString other = QStringLiteral("9002");
};

} // namespace

TEST_F(BatteryReset, EveryAnswerAndSimulationGoesAndTheFavouritesStay)
{
    quizmenu::resetAnswersAndStatistics(*battery, id);

    // An empty filter counts every subject.
    const quizmenu::Counts counts = quizmenu::countQuestions(*battery, {});
    EXPECT_EQ(counts.quizNonEff, 4);
    EXPECT_EQ(counts.quizPreferito, 2);
    EXPECT_EQ(rows("SELECT COUNT(*) AS Count FROM RISPOSTE WHERE selezionato IS NOT NULL"), 0);
    EXPECT_EQ(rows("SELECT COUNT(*) AS Count FROM STATISTICHE"), 0);
    EXPECT_EQ(Preferenze::getInt(Pref::SimulazioniEseguite, id), 0);
    EXPECT_EQ(Preferenze::getInt(Pref::SchedePro, id), 0);
    EXPECT_EQ(Preferenze::getInt(Pref::SchedeEsame, id), 0);
    // The reset also leaves this mark at 1; after a failed reset it still reads 0.
    EXPECT_EQ(Preferenze::getInt(Pref::RstStatEff, id), 1);
    EXPECT_EQ(Preferenze::getInt(Pref::SimulazioniEseguite, other), 5); // another battery's
    const quizmenu::stat::Figures f = quizmenu::stat::figuresOf(*battery, id);
    EXPECT_EQ(f.levels.done(), 0);
    EXPECT_TRUE(f.simulations.isEmpty());
}

TEST_F(BatteryReset, AFailureHalfWayChangesNothing)
{
    // given: the second statement fails
    battery->executeScript(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON STATISTICHE BEGIN "
                                          "SELECT RAISE(ABORT, 'kept'); END;"));

    // The trigger fires for each deleted row, so it relies on the two simulations from SetUp.
    // RAISE(ABORT) undoes only the failing statement and keeps the transaction open, so the
    // answers come back only if the reset itself rolls back before the error reaches the caller.
    EXPECT_THROW(quizmenu::resetAnswersAndStatistics(*battery, id), core::DbError);

    // then: the answers are still there, and so are the counters
    EXPECT_EQ(quizmenu::countQuestions(*battery, {}).quizNonEff, 1);
    EXPECT_EQ(rows("SELECT COUNT(*) AS Count FROM RISPOSTE WHERE selezionato = 1"), 4);
    EXPECT_EQ(rows("SELECT COUNT(*) AS Count FROM STATISTICHE"), 2);
    // The preferences must not change until the work in the file has succeeded: the counter is
    // still 7 and the mark still 0.
    EXPECT_EQ(Preferenze::getInt(Pref::SimulazioniEseguite, id), 7);
    EXPECT_EQ(Preferenze::getInt(Pref::RstStatEff, id), 0);
    // and the file takes the next statement (no transaction left open)
    battery->execute(QStringLiteral("DROP TRIGGER keep"));
    // With the trigger gone the same call completes on the same connection, so a failed reset can
    // be tried again.
    quizmenu::resetAnswersAndStatistics(*battery, id);
    EXPECT_EQ(rows("SELECT COUNT(*) AS Count FROM STATISTICHE"), 0);
}
