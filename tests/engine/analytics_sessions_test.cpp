// Sessions of use as the analytics service counts them, on a clock the test gives.
#include "engine/services/AnalyticsSessions.h"
#include "engine/services/Telemetry.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using engine::Analytics;
using engine::AnalyticsSessions;

namespace {

// One step of a run: at `at` seconds the application comes in front (+), goes away (-),
// is checked (?) or ends (.).
struct Step {
    double at;
    // Every character other than +, - and ? ends the run, as play() falls through to finish() for
    // it.
    char what;
};

// The records of a run, as "session_start 1", "session_end 1 25".
QStringList play(const std::vector<Step> &steps)
{
    // A fresh object for each run, so session numbers start again at 1. The limits are 10 s of use
    // before a session counts and 1800 s of absence before it ends.
    AnalyticsSessions sessions;
    sessions.setMinimumDuration(10);
    sessions.setTimeout(30 * 60);
    QStringList seen;
    for (const Step &step : steps) {
        // Each call hands back the records that step gave rise to, often none, and they are kept
        // in the order they came.
        const QList<QVariantMap> records = step.what == '+' ? sessions.comeToFront(step.at)
            : step.what == '-'                              ? sessions.goAway(step.at)
            : step.what == '?'                              ? sessions.check(step.at)
                                                            : sessions.finish(step.at);
        for (const QVariantMap &r : records) {
            QString line = r.value(QStringLiteral("event")).toString() + QLatin1Char(' ')
                + r.value(QStringLiteral("session")).toString();
            // Start records carry no seconds, so their line ends at the session number.
            if (r.contains(QStringLiteral("seconds")))
                line += QLatin1Char(' ') + r.value(QStringLiteral("seconds")).toString();
            seen << line;
        }
    }
    return seen;
}

} // namespace

TEST(AnalyticsSessions, ASessionCountsFromItsMinimumAndEndsAfterItsTimeout)
{
    // Time in front adds up and absences do not: 0 to 6 and 100 to 105 make 6 + 5 = 11 s. The
    // timeout must be passed, not just reached: away from 20 to 1820 is 1800 s and stays session
    // 1, back at 1821 opens session 2. A session too short to be recorded still uses up its
    // number, so the run with 3 s in front first reports session 2.
    const struct {
        const char *name;
        std::vector<Step> steps;
        QStringList records;
    } cases[] = {
        { "shorter than the minimum: no record", { { 0, '+' }, { 9, '-' }, { 9, '.' } }, {} },
        { "counted once it reaches ten seconds",
          { { 0, '+' }, { 9.9, '?' }, { 10, '?' }, { 25, '.' } },
          { "session_start 1", "session_end 1 25" } },
        { "short absences add up into one session",
          { { 0, '+' }, { 6, '-' }, { 100, '+' }, { 105, '-' }, { 2000, '.' } },
          { "session_start 1", "session_end 1 11" } },
        { "back after more than thirty minutes: a new session",
          { { 0, '+' }, { 20, '-' }, { 20 + 1801, '+' }, { 20 + 1801 + 12, '.' } },
          { "session_start 1", "session_end 1 20", "session_start 2", "session_end 2 12" } },
        { "back after exactly thirty minutes: the same session",
          { { 0, '+' }, { 20, '-' }, { 1820, '+' }, { 1830, '.' } },
          { "session_start 1", "session_end 1 30" } },
        { "a short session before the timeout leaves no trace",
          { { 0, '+' }, { 3, '-' }, { 3000, '+' }, { 3015, '.' } },
          { "session_start 2", "session_end 2 15" } },
        { "coming in front twice changes nothing",
          { { 0, '+' }, { 5, '+' }, { 12, '-' }, { 12, '.' } },
          { "session_start 1", "session_end 1 12" } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(play(c.steps), c.records) << c.name;
}

// dueAt() gives the clock time at which the running session will reach its minimum, and nothing
// while the application is away or once the session has been counted.
TEST(AnalyticsSessions, TheMinimumIsDueAtTheRightMoment)
{
    AnalyticsSessions sessions;
    sessions.setMinimumDuration(10);
    EXPECT_EQ(sessions.dueAt(), std::nullopt); // not in front
    sessions.comeToFront(100);
    EXPECT_EQ(sessions.dueAt(), 110.0);
    sessions.goAway(104);
    EXPECT_EQ(sessions.dueAt(), std::nullopt);
    sessions.comeToFront(200);
    // 104 - 100 = 4 s are used up, so 10 - 4 = 6 s remain from 200. The timeout keeps its default
    // here, and the 96 s away must stay within it for those 4 s to carry over.
    EXPECT_EQ(sessions.dueAt(), 206.0); // four seconds were spent already
    sessions.check(206);
    EXPECT_EQ(sessions.dueAt(), std::nullopt); // counted
}

TEST(AnalyticsSessions, TheServiceWritesSessionsAndSettingsAsJsonLines)
{
    if (!QCoreApplication::instance()) { // for the service's timer
        // QCoreApplication keeps references to argc and argv for as long as it lives, so they are
        // static.
        static int argc = 1;
        static char name[] = "analytics-test";
        static char *argv[] = { name, nullptr };
        new QCoreApplication(argc, argv);
    }
    QTemporaryDir dir;
    // Declared outside the inner block because the service still reads this clock while it is
    // being destroyed.
    double now = 0;
    {
        Analytics analytics(dir.filePath(QStringLiteral("analytics.log")), [&] { return now; });
        analytics.setCollectionEnabled(true);
        analytics.setMinimumSessionDuration(10);
        analytics.setSessionTimeout(1800);
        // The session begins here at 0, and each setter above has already left its own line in the
        // log.
        analytics.setApplicationActive(true);
        now = 12;
        // 12 s is past the minimum of 10, so session_start is written now, ahead of the event
        // logged next.
        analytics.checkSessions(); // as its timer does
        analytics.logEvent(QStringLiteral("my_Errore_Init_Notifiche"));
        // No check follows: the destructor closes the session at this time, which gives the 30
        // seconds expected below.
        now = 30;
    } // the run ends
    QFile file(dir.filePath(QStringLiteral("analytics.log")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList kinds;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // The newline that ends the last record leaves an empty piece after the split.
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(line, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        EXPECT_TRUE(o.contains(QStringLiteral("time")));
        // Setting lines have no event key and are known by their first key. QJsonObject keeps its
        // keys sorted, and the three setting names all come before "time"; one that sorted after
        // it would show up here as "time".
        kinds << (o.contains(QStringLiteral("event")) ? o.value(QStringLiteral("event")).toString()
                                                      : o.keys().first());
        if (o.value(QStringLiteral("event")) == QStringLiteral("session_end")) {
            // toInt() gives 0 for a string, so this also requires the seconds to be written as a
            // JSON number.
            EXPECT_EQ(o.value(QStringLiteral("seconds")).toInt(), 30);
        }
    }
    EXPECT_EQ(kinds,
              (QStringList { QStringLiteral("collection"), QStringLiteral("minimumSessionDuration"),
                             QStringLiteral("sessionTimeout"), QStringLiteral("session_start"),
                             QStringLiteral("my_Errore_Init_Notifiche"),
                             QStringLiteral("session_end") }));
}
