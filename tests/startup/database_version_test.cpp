/*
 * Checks the text of the version label and the reading of the main database's internal version
 * into the state. The label depends only on its three arguments and is tested by table. The other
 * tests first alter the database through their own connection, then run AggiornaStrutturaDatabase
 * and look at the state and the log.
 */
#include "CoreFixture.h"
#include "LogCapture.h"
#include "core/Names.h"
#include "startup/DatabaseVersion.h"

using namespace core;
using namespace startup;

TEST(DescVerDatabase, ShowsThePackagedVersionUnlessTheStoredOneIsNewer)
{
    struct Case {
        int versioneDb, lastDbVer;
        const char *expected;
    };
    // Only a strictly greater stored version wins: 3 against 5 shows 5 with the suffix, while 3
    // against 3 stays plain.
    const Case cases[] = {
        { 3, 0, "Ver. 1.2.0 - db. 3" },
        { 3, 3, "Ver. 1.2.0 - db. 3" },
        { 4, 3, "Ver. 1.2.0 - db. 4" },
        { 3, 5, "Ver. 1.2.0 - db. 5 rem." },
    };
    for (const Case &c : cases)
        EXPECT_EQ(DescVerDatabase(QStringLiteral("1.2.0"), c.versioneDb, c.lastDbVer),
                  QString::fromUtf8(c.expected));
}

class AggiornaStrutturaDatabaseTest : public CoreFixture { };

TEST_F(AggiornaStrutturaDatabaseTest, ReadsTheInternalVersionOfTheMainDatabase)
{
    {
        // The inner scope ends this connection before the call under test opens the database.
        Basedati db(NomeDB(QString()));
        ASSERT_TRUE(db.con);
        db.con->execute(QStringLiteral("UPDATE IMPOSTAZIONI SET versione = ?"), 12);
    }
    LogCapture log;
    AggiornaStrutturaDatabase(*state);
    EXPECT_EQ(state->VersioneDbInterna, 12);
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.startsWith(u"Agg.DB: ")) << line.toStdString();
}

TEST_F(AggiornaStrutturaDatabaseTest, AFailureGivesZeroAndALogLine)
{
    {
        Basedati db(NomeDB(QString()));
        ASSERT_TRUE(db.con);
        db.con->execute(QStringLiteral("DROP TABLE IMPOSTAZIONI"));
    }
    // Starts from a nonzero value so that the expected 0 must come from the failed read.
    state->VersioneDbInterna = 5;
    LogCapture log;
    AggiornaStrutturaDatabase(*state);
    EXPECT_EQ(state->VersioneDbInterna, 0);
    bool found = false;
    for (const QString &line : log.lines())
        found = found || (line.startsWith(u"Agg.DB: ") && line.contains(u"IMPOSTAZIONI"));
    EXPECT_TRUE(found) << log.lines().join(u'\n').toStdString();
}
