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
// The tests below open batteries through core::openBattery and drop lost ones through
// core::forgetMissingBattery, then read the outcome back from real SQLite files. QuizMenuData
// supplies the fresh device, the `main` connection and writeBattery; the helpers here list a
// battery in the main database and count what is left of it.
class BatteryFile : public QuizMenuData {
protected:
    // The table name goes into the SQL text because SQLite cannot bind a name, while the id is
    // bound as a value. COUNT(*) gives one row even when nothing matches, so first() has a row to
    // read.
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
    // Lists the battery in both tables that forgetMissingBattery has to clear. No battery file is
    // made, so the id is listed but its file is absent.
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
    // The fixture's connection stays open while openBattery opens the same file. The inserts are
    // not wrapped in a transaction, so the second connection sees both rows.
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

TEST_F(BatteryFile, EveryBatteryFileHasTheIndexesOfItsSubjectFilteredCounts)
{
    writeBattery(QStringLiteral("9001"), { { "MAT", -2 }, { "STO", -1 } });
    // Lets go of the fixture's connection before the file is opened again and its indexes are
    // dropped.
    battery.reset();
    struct Plan {
        QString detail;
        static const auto &columns()
        {
            // A local class cannot have static data members, so the column list lives in a static
            // inside the function.
            static const std::array<core::Column<Plan>, 1> c { { core::column<&Plan::detail>(
                "detail") } };
            return c;
        }
    };
    // The index each subject-filtered count reads ("" for none that covers it).
    const auto coveringIndexes = [](core::Connection &db) {
        QStringList used;
        for (const char *column : { "INDICE", "PREFERITO" }) {
            // EXPLAIN QUERY PLAN describes the count without running it; the three values only
            // fill the placeholders.
            const auto plan = db.query<Plan>(
                QStringLiteral("EXPLAIN QUERY PLAN SELECT COUNT(*) FROM RISPOSTE WHERE %1 =? AND "
                               "IDMATERIA IN (?, ?)")
                    .arg(QLatin1String(column)),
                -2, QStringLiteral("MAT"), QStringLiteral("STO"));
            const QString detail = plan.isEmpty() ? QString() : plan.first().detail;
            const qsizetype at = detail.indexOf(QLatin1String("COVERING INDEX "));
            // "COVERING INDEX " is 15 characters long, so mid() starts at the index name and
            // section() cuts it at the next space: "... COVERING INDEX RISPOSTE_idmateria_indice
            // (..." gives "RISPOSTE_idmateria_indice". An index that does not cover the query
            // counts as none.
            used.append(at < 0 ? QString() : detail.mid(at + 15).section(QLatin1Char(' '), 0, 0));
        }
        return used;
    };
    // Same order as the columns in the lambda's loop, INDICE then PREFERITO, since the lists are
    // compared element by element.
    const QStringList subjectIndexes { QStringLiteral("RISPOSTE_idmateria_indice"),
                                       QStringLiteral("RISPOSTE_idmateria_preferito") };
    const QString path = dataFile(QStringLiteral("basedati_9001.db"));

    // given: a file copied from the template carries them before any opening
    {
        // Opened directly and not through openBattery, so indexes found here cannot be the
        // opener's work. The block closes this connection before the opener runs.
        core::Connection plain = core::Connection::open(path);
        EXPECT_EQ(coveringIndexes(plain), subjectIndexes);
        // as a file made by an older template: without them
        plain.executeScript(QStringLiteral("DROP INDEX RISPOSTE_idmateria_indice; DROP INDEX "
                                           "RISPOSTE_idmateria_preferito;"));
        // Also proves that the lambda can report a missing index; otherwise the checks after it
        // would mean little.
        EXPECT_EQ(coveringIndexes(plain), (QStringList { QString(), QString() }));
    }
    // when / then: the opener gives such a file the indexes, and the next opening finds them
    for (int opening = 0; opening < 2; ++opening) {
        // Each pass closes its connection at the end of the body. Pass 0 must therefore leave the
        // indexes in the file, and pass 1 must cope with indexes that already exist.
        BatteryOpening opened = core::openBattery(QStringLiteral("9001"));
        ASSERT_TRUE(opened.opened());
        EXPECT_EQ(coveringIndexes(*opened.con), subjectIndexes) << opening;
    }
}

TEST_F(BatteryFile, AMissingBatteryIsToldApartAndNoFileIsMade)
{
    BatteryOpening opening = core::openBattery(QStringLiteral("1011"));
    EXPECT_TRUE(opening.missing());
    EXPECT_FALSE(opening.con);
    // SQLite normally creates a file that it is asked to open, so an empty `con` is not enough:
    // the disk is checked too.
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("basedati_1011.db"))));
    EXPECT_FALSE(state->DatabaseNonCopiato);
}

TEST_F(BatteryFile, NoBatteryMeansTheMainDatabase)
{
    BatteryOpening opening = core::openBattery(QString());
    ASSERT_TRUE(opening.opened());
    // Rows in CONCORSI serve as the sign that the main database was opened.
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
    // The second battery shows that the deletions go by id and do not empty the tables.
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
    // The id and the description go together, so no description is left without its battery.
    EXPECT_EQ(Preferenze::getString(Pref::Last_Id_Concorso), QString());
    EXPECT_EQ(Preferenze::getString(Pref::Last_Des_Concorso), QString());

    // Another battery's file going missing leaves the current one alone.
    Preferenze::setString(Pref::Last_Id_Concorso, other);
    // This test listed nothing under 1011 and it is not the current id, yet the call still returns
    // true: the result does not tell whether the current battery changed.
    EXPECT_TRUE(core::forgetMissingBattery(QStringLiteral("1011")));
    EXPECT_EQ(Preferenze::getString(Pref::Last_Id_Concorso), other);
}

TEST(BackKeyRule, StatisticsFirstThenTopicsThenTheMainMenu)
{
    struct Case {
        bool stat, topics;
        const char *action;
    };
    // All four combinations. With both open, statistics win, so { true, true } gives "BackStat"
    // and the topics wait for the next press.
    const Case cases[] = { { true, true, "BackStat" },
                           { true, false, "BackStat" },
                           { false, true, "BackPerArgomento" },
                           { false, false, "Back" } };
    for (const Case &c : cases)
        EXPECT_EQ(quizmenu::backKeyAction(c.stat, c.topics), QLatin1String(c.action));
}
