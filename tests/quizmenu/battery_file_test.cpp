// Opening the current battery: never made from the template, a missing file told apart.
#include "QuizMenuData.h"
#include "core/BatteryFile.h"
#include "core/Preferences.h"
#include "quizmenu/BackKeyRule.h"

#include <QFileInfo>

using core::BatteryOpening;
using core::Preferenze;
namespace Pref = core::Pref;

namespace {
class BatteryFile : public QuizMenuData {
protected:
    int rows(const char *table, const QString &id)
    {
        return main
            ->query<core::IntWrapper>(
                QStringLiteral("SELECT COUNT(*) AS Count FROM %1 WHERE id_concorso = ?")
                    .arg(QLatin1String(table)),
                id)
            .first()
            .Count;
    }
    void listPersonal(const QString &id)
    {
        batteries::registerBattery(id, QStringLiteral("La mia batteria"));
        main->execute(QStringLiteral("INSERT INTO SCARICATI_MATERIE (id_concorso, id_materia, "
                                     "id_concorsoReale) VALUES (?, 'STO', '1021')"),
                      id);
    }
};
} // namespace

TEST_F(BatteryFile, AnExistingBatteryOpensWithItsQuestions)
{
    writeBattery(QStringLiteral("9001"), { { "MAT" }, { "STO" } });
    BatteryOpening opening = core::openBattery(QStringLiteral("9001"));
    ASSERT_TRUE(opening.opened());
    EXPECT_EQ(
        opening.con
            ->query<core::IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM RISPOSTE"))
            .first()
            .Count,
        2);
}

TEST_F(BatteryFile, OpeningGivesTheFileTheIndexesOfItsSubjectFilteredCounts)
{
    writeBattery(QStringLiteral("9001"), { { "MAT", -2 }, { "STO", -1 } });
    battery.reset();
    struct Plan {
        QString detail;
        static const auto &columns()
        {
            static const std::array<core::Column<Plan>, 1> c { { core::column<&Plan::detail>(
                "detail") } };
            return c;
        }
    };
    const QString filtered = QStringLiteral(
        "EXPLAIN QUERY PLAN SELECT COUNT(*) FROM RISPOSTE WHERE INDICE =? AND IDMATERIA IN (?, ?)");
    {
        core::Connection plain
            = core::Connection::open(dataFile(QStringLiteral("basedati_9001.db")));
        const auto before
            = plain.query<Plan>(filtered, -2, QStringLiteral("MAT"), QStringLiteral("STO"));
        ASSERT_FALSE(before.isEmpty());
        EXPECT_FALSE(before.first().detail.contains(QLatin1String("COVERING INDEX")));
    }
    for (int opening = 0; opening < 2; ++opening) { // the second finds them made
        BatteryOpening opened = core::openBattery(QStringLiteral("9001"));
        ASSERT_TRUE(opened.opened());
        const auto plan
            = opened.con->query<Plan>(filtered, -2, QStringLiteral("MAT"), QStringLiteral("STO"));
        ASSERT_FALSE(plan.isEmpty());
        EXPECT_TRUE(
            plan.first().detail.contains(QLatin1String("COVERING INDEX RISPOSTE_idmateria_indice")))
            << plan.first().detail.toStdString();
        const auto favourites = opened.con->query<Plan>(
            QStringLiteral("EXPLAIN QUERY PLAN SELECT COUNT(*) FROM RISPOSTE WHERE PREFERITO =? "
                           "AND IDMATERIA IN (?, ?)"),
            1, QStringLiteral("MAT"), QStringLiteral("STO"));
        EXPECT_TRUE(favourites.first().detail.contains(
            QLatin1String("COVERING INDEX RISPOSTE_idmateria_preferito")))
            << favourites.first().detail.toStdString();
    }
}

TEST_F(BatteryFile, AMissingBatteryIsToldApartAndNoFileIsMade)
{
    BatteryOpening opening = core::openBattery(QStringLiteral("1011"));
    EXPECT_TRUE(opening.missing());
    EXPECT_FALSE(opening.con);
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("basedati_1011.db"))));
    EXPECT_FALSE(state->DatabaseNonCopiato);
}

TEST_F(BatteryFile, NoBatteryMeansTheMainDatabase)
{
    BatteryOpening opening = core::openBattery(QString());
    ASSERT_TRUE(opening.opened());
    EXPECT_GT(
        opening.con
            ->query<core::IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM CONCORSI"))
            .first()
            .Count,
        0);
}

TEST_F(BatteryFile, AMissingBatteryIsForgottenAndStopsBeingCurrent)
{
    const QString gone = QStringLiteral("pers_persa");
    const QString other = QStringLiteral("pers_altra");
    listPersonal(gone);
    listPersonal(other);
    Preferenze::setString(Pref::Last_Id_Concorso, gone);
    Preferenze::setString(Pref::Last_Des_Concorso, QStringLiteral("La mia batteria"));

    EXPECT_TRUE(core::forgetMissingBattery(gone));

    EXPECT_EQ(rows("SCARICATI", gone), 0);
    EXPECT_EQ(rows("SCARICATI_MATERIE", gone), 0);
    EXPECT_EQ(rows("SCARICATI", other), 1);
    EXPECT_EQ(rows("SCARICATI_MATERIE", other), 1);
    EXPECT_EQ(Preferenze::getString(Pref::Last_Id_Concorso), QString());
    EXPECT_EQ(Preferenze::getString(Pref::Last_Des_Concorso), QString());

    // Another battery's file going missing leaves the current one alone.
    Preferenze::setString(Pref::Last_Id_Concorso, other);
    EXPECT_TRUE(core::forgetMissingBattery(QStringLiteral("1011")));
    EXPECT_EQ(Preferenze::getString(Pref::Last_Id_Concorso), other);
}

TEST(BackKeyRule, StatisticsFirstThenTopicsThenTheMainMenu)
{
    struct Case {
        bool stat, topics;
        const char *action;
    };
    const Case cases[] = { { true, true, "BackStat" },
                           { true, false, "BackStat" },
                           { false, true, "BackPerArgomento" },
                           { false, false, "Back" } };
    for (const Case &c : cases)
        EXPECT_EQ(quizmenu::backKeyAction(c.stat, c.topics), QLatin1String(c.action));
}
