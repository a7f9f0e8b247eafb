// The catalogue queries of the new-battery dialogs, on the main database provisioned from the
// real template.
#include "BanksFixture.h"
#include "banks/BatteryRegistry.h"
#include "banks/Catalogue.h"

using namespace banks;

namespace {

// Checks the queries that fill the new-battery dialogs step by step: bodies, then the competitions
// of a body, then the years of a competition not yet on the device, plus the summary title, the
// subject lookup and the limit on batteries. The expected values come from the rows of the
// provisioned catalogue, so a change to the template can break them. Tests that need a known set
// of years add their own rows under ENT09, a body the catalogue does not list.
class Catalogue : public BanksFixture {
protected:
    void addYear(const QString &id, const QString &anno)
    {
        // Only the id and the year vary, so all rows added here count as years of one competition:
        // same body, same name.
        db().execute(QStringLiteral("INSERT INTO CONCORSI (id, id_ente, ente, name, anno, "
                                    "complete_name) VALUES (?, 'ENT09', 'Ente di prova', "
                                    "'Concorso di prova', ?, ?)"),
                     id, anno, QStringLiteral("Concorso di prova ") + anno);
    }
};

TEST_F(Catalogue, BodiesOnceEachWithTheirNames)
{
    const auto rows = bodies(db());
    QStringList ids;
    for (const auto &row : rows)
        ids.append(row.id_ente);
    // ENT01 has two competitions, as the next test shows, so a query without deduplication would
    // return it more than once. The order is checked too.
    EXPECT_EQ(ids, (QStringList { "ENT01", "ENT02", "ENT03", "ENT04", "ENT05" }));
    EXPECT_EQ(rows.first().ente, QStringLiteral("Ministero dell'Interno"));
}

TEST_F(Catalogue, CompetitionsOfABodyOnceEach)
{
    EXPECT_EQ(competitionsOfBody(db(), QStringLiteral("ENT01")),
              (QStringList { "Vigile del fuoco", "Agente della Polizia di Stato" }));
    EXPECT_TRUE(competitionsOfBody(db(), QStringLiteral("nessuno")).isEmpty());
}

TEST_F(Catalogue, YearsLeaveOutTheDownloadedOnesInYearOrder)
{
    // given a competition of three years, inserted out of order, one of them on the device
    addYear(QStringLiteral("9103"), QStringLiteral("2024"));
    addYear(QStringLiteral("9101"), QStringLiteral("2020"));
    addYear(QStringLiteral("9102"), QStringLiteral("2022"));
    recordBattery(db(), QStringLiteral("9102"), QStringLiteral("Concorso di prova 2022"));
    // 1011 belongs to another competition: an id in this list that matches none of the years must
    // change nothing.
    const QStringList alreadyDownloaded { QStringLiteral("9102"), QStringLiteral("1011") };

    // when the year list is read
    const auto years = yearsToDownload(db(), QStringLiteral("ENT09"),
                                       QStringLiteral("Concorso di prova"), alreadyDownloaded);

    // then the other two years are offered, oldest first
    ASSERT_EQ(years.size(), 2);
    EXPECT_EQ(years[0].id, QStringLiteral("9101"));
    EXPECT_EQ(years[0].anno, QStringLiteral("2020"));
    EXPECT_EQ(years[1].id, QStringLiteral("9103"));
    EXPECT_EQ(years[1].name, QStringLiteral("Concorso di prova"));

    // and nothing is offered once every year is on the device
    EXPECT_TRUE(yearsToDownload(db(), QStringLiteral("ENT09"), QStringLiteral("Concorso di prova"),
                                { "9101", "9102", "9103" })
                    .isEmpty());
}

TEST_F(Catalogue, YearsOfTheSameNameUnderAnotherBodyAreNotMixedIn)
{
    addYear(QStringLiteral("9101"), QStringLiteral("2020"));
    // Written out because addYear always uses ENT09. A query filtering on the name alone would
    // return two years, 2020 and 2021.
    db().execute(QStringLiteral("INSERT INTO CONCORSI (id, id_ente, name, anno) VALUES ('9201', "
                                "'ENT08', 'Concorso di prova', '2021')"));
    const auto years
        = yearsToDownload(db(), QStringLiteral("ENT09"), QStringLiteral("Concorso di prova"), {});
    ASSERT_EQ(years.size(), 1);
    EXPECT_EQ(years[0].id, QStringLiteral("9101"));
}

TEST_F(Catalogue, SummaryTitle)
{
    EXPECT_EQ(competitionTitle(db(), QStringLiteral("1011")),
              QStringLiteral("Concorso pubblico per Vigile del fuoco - Corpo Nazionale dei Vigili "
                             "del Fuoco 2022"));
    // An unknown id gives no value at all, which differs from an empty title.
    EXPECT_EQ(competitionTitle(db(), QStringLiteral("nessuno")), std::nullopt);
}

TEST_F(Catalogue, SubjectOfAPersonalBatteryComesFromACompetitionThatOffersIt)
{
    // in the real catalogue, 1011 offers FIS for personal batteries and lists DCOST without
    const QString fis = competitionOfSubject(db(), QStringLiteral("FIS"));
    EXPECT_FALSE(fis.isEmpty());
    const auto offered = db().query<core::IntWrapper>(
        QStringLiteral("SELECT COUNT(*) AS Count FROM materie_concorsi WHERE id_materia = 'FIS' "
                       "AND sel = 1 AND id_concorso = ?"),
        fis);
    // The id found is bound into the query, so a count of 1 shows that this very competition has
    // FIS with sel = 1.
    EXPECT_EQ(offered.first().Count, 1);
    // QString treats null and empty as equal, so either passes here.
    EXPECT_EQ(competitionOfSubject(db(), QStringLiteral("nessuna")), QString());
}

TEST_F(Catalogue, FourteenBatteriesLeaveRoomForTheFifteenthOnly)
{
    EXPECT_EQ(batteryCount(db()), 0);
    // Ids 2000 to 2013, all distinct; 2014 below is the fifteenth.
    for (int i = 0; i < 14; ++i)
        recordBattery(db(), QString::number(2000 + i), QStringLiteral("Batteria %1").arg(i));
    EXPECT_EQ(batteryCount(db()), 14);
    EXPECT_TRUE(canAddBattery(batteryCount(db())));
    recordBattery(db(), QStringLiteral("2014"), QStringLiteral("Batteria 14"));
    EXPECT_EQ(batteryCount(db()), 15);
    EXPECT_FALSE(canAddBattery(batteryCount(db())));
}

} // namespace
