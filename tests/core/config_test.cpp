/*
 * Checks how Config::load combines the packaged configuration with an optional user file. The
 * cases write a small ini into a temporary folder, load it, and compare the untouched fields with
 * those of a plain load(), so they hold whatever the packaged values are. A LogCapture alive
 * during the load collects what it logs: accepted input must log nothing, while refused input must
 * be named in a line and leave the packaged value in place.
 */
#include "LogCapture.h"
#include "core/Config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using core::Config;

namespace {

// The file is opened without the Text flag, so a "\r" or a byte order mark reaches the parser
// unchanged. WriteOnly truncates, which lets the loops below reuse one folder for successive
// cases. The destructor of f closes the file on return, so the content is written out before the
// caller loads it.
QString userFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("user.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

// Matches a substring, so the tests fix the telling part of a message and not its full wording. An
// empty log gives false.
bool logged(const LogCapture &log, const QString &part)
{
    for (const QString &line : log.lines())
        if (line.contains(part))
            return true;
    return false;
}

TEST(Config, PackagedValuesPointAtTheLocalServer)
{
    const Config c = Config::load();
    EXPECT_TRUE(c.ParolaW.startsWith(QStringLiteral("https://localhost")));
    EXPECT_FALSE(c.ParolaI.endsWith(QLatin1Char('/')));
    EXPECT_FALSE(c.ParolaQ.isEmpty());
    EXPECT_FALSE(c.Parola.isEmpty());
    EXPECT_FALSE(c.ProtectedStoreKey.isEmpty());
    EXPECT_GE(c.VersioneDb, 1);
    EXPECT_FALSE(c.AllowPlainHttpRetry);
    // The relative certificate path is taken from the executable's folder.
    EXPECT_EQ(c.CaFile,
              QDir(QCoreApplication::applicationDirPath())
                  .absoluteFilePath(QStringLiteral("tls/boravia-local.pem")));
}

TEST(Config, UserFileOverridesKeyByKeyInAnySection)
{
    QTemporaryDir dir;
    // Loaded before the capture starts, so that nothing this load might log counts against the
    // empty log expected at the end.
    const Config packaged = Config::load();
    LogCapture log;
    // VersioneDb stands before a section header and the other keys under [other], yet they must
    // reach the same Config: the section name plays no part. The comma and semicolon belong to the
    // values, and an absolute CaFile is kept as written.
    const Config c = Config::load(userFile(dir,
                                           "VersioneDb=5\n"
                                           "[other]\n"
                                           "ProbeMarker=\"uno, due; tre\"\n"
                                           "ServerHost=a,b\n"
                                           "AllowPlainHttpRetry=true\n"
                                           "CaFile=/etc/ssl/ca.pem\n"));
    EXPECT_EQ(c.VersioneDb, 5);
    EXPECT_EQ(c.ProbeMarker, QStringLiteral("uno, due; tre"));
    EXPECT_EQ(c.ServerHost, QStringLiteral("a,b"));
    EXPECT_TRUE(c.AllowPlainHttpRetry);
    EXPECT_EQ(c.CaFile, QStringLiteral("/etc/ssl/ca.pem"));
    EXPECT_EQ(c.ParolaW, packaged.ParolaW);
    EXPECT_EQ(c.Volume, packaged.Volume);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST(Config, MalformedValuesAreLoggedAndKeepThePackagedValue)
{
    QTemporaryDir dir;
    const Config packaged = Config::load();
    // The number 1.5 is well formed, yet as a Volume it must be refused just like the word forte.
    const struct {
        const char *line;
        const char *key;
    } cases[] = {
        { "VersioneDb=due", "VersioneDb" },
        { "Volume=1.5", "Volume" },
        { "Volume=forte", "Volume" },
        { "AllowPlainHttpRetry=yes please", "AllowPlainHttpRetry" },
    };
    for (const auto &c : cases) {
        // A fresh capture for each case, so that a line logged for an earlier case cannot satisfy
        // the check.
        LogCapture log;
        const Config loaded = Config::load(userFile(dir, QByteArray(c.line) + '\n'));
        // The three fields are compared in every case, so a bad value must not disturb its
        // neighbours either.
        EXPECT_EQ(loaded.VersioneDb, packaged.VersioneDb) << c.line;
        EXPECT_EQ(loaded.Volume, packaged.Volume) << c.line;
        EXPECT_EQ(loaded.AllowPlainHttpRetry, packaged.AllowPlainHttpRetry) << c.line;
        EXPECT_TRUE(logged(log, QStringLiteral("%1=").arg(QLatin1String(c.key)))) << c.line;
    }
}

// A value comes back exactly as written, whatever characters it holds; QSettings cut the first
// two at ";" and read the next as a list.
TEST(Config, ValuesArriveWhole)
{
    QTemporaryDir dir;
    // The line holds the raw bytes of the file, the value the decoded text. Blanks around an
    // unquoted value are dropped, inside quotes they stay. Escapes are undone within quotes: the
    // bytes "e \\" end in a single backslash. Without quotes a backslash followed by n remains two
    // characters.
    const struct {
        QByteArray line;
        QString value;
    } cases[] = {
        { "ParolaQ=abc;def", "abc;def" },
        { "ParolaQ=abc ;def", "abc ;def" },
        { "ParolaQ=abc, def", "abc, def" },
        { "ParolaQ=a,b,c", "a,b,c" },
        { "ParolaQ=\"abc;def\"", "abc;def" },
        { "ParolaQ=\" spazi intorno \"", " spazi intorno " },
        { "ParolaQ=\"con \\\"virgolette\\\" e \\\\\"", "con \"virgolette\" e \\" },
        { "ParolaQ=\"\"", "" },
        { "ParolaQ=  intorno  ", "intorno" },
        { "ParolaQ=a#b=c", "a#b=c" },
        { "ParolaQ=%41%20@Variant(x)", "%41%20@Variant(x)" },
        { "ParolaQ=senza\\virgolette\\n", "senza\\virgolette\\n" },
        { "ParolaQ=dentro\"le\"virgolette", "dentro\"le\"virgolette" },
        { "ParolaQ=Città è 東京 \xF0\x9F\x98\x80", QStringLiteral("Città è 東京 \U0001F600") },
        { "ParolaQ=windows\r", "windows" },
        { "\xEF\xBB\xBFParolaQ=bom", "bom" },
    };
    for (const auto &c : cases) {
        LogCapture log;
        // The added newline turns the "windows\r" case into a CRLF line ending, whose "\r" must
        // not end up in the value.
        const Config loaded = Config::load(userFile(dir, c.line + '\n'));
        EXPECT_EQ(loaded.ParolaQ, c.value) << c.line.toStdString();
        EXPECT_TRUE(log.lines().isEmpty()) << c.line.toStdString();
    }
}

// A value that cannot be read back whole is refused with a log line: the packaged one stays.
TEST(Config, AValueThatCannotBeReadWholeIsRefused)
{
    QTemporaryDir dir;
    const Config packaged = Config::load();
    // The second field is a fragment of the expected reason. In "a\" the backslash escapes the
    // last quote, so the value is still open at the end of the line. In "a"b" the value closes
    // after a, and b" is left over as trailing text.
    const struct {
        QByteArray line;
        const char *logged;
    } cases[] = {
        { "ParolaQ=\"abc", "a quote left open" },
        { "ParolaQ=\"abc\"def", "text after the closing quote" },
        { "ParolaQ=\"a\"b\"", "text after the closing quote" },
        { "ParolaQ=\"a\\qb\"", "a backslash" },
        { "ParolaQ=\"a\\\"", "a quote left open" },
        { "ParolaQ=\xFF\xFE"
          "abc",
          "not UTF-8" },
        { "ParolaQ", "not key=value" },
        { "=abc", "without its key" },
        { "[keys", "section" },
    };
    for (const auto &c : cases) {
        LogCapture log;
        const Config loaded = Config::load(userFile(dir, "Parola=altra\n" + c.line + '\n'));
        EXPECT_EQ(loaded.ParolaQ, packaged.ParolaQ) << c.line.toStdString();
        EXPECT_EQ(loaded.Parola, QStringLiteral("altra")) << "the other lines still count";
        // One fault gives exactly one line. This is an ASSERT because the checks below index the
        // first entry.
        ASSERT_EQ(log.lines().size(), 1) << c.line.toStdString();
        EXPECT_TRUE(log.lines()[0].contains(QStringLiteral(", line 2: ")))
            << log.lines()[0].toStdString();
        EXPECT_TRUE(log.lines()[0].contains(QLatin1String(c.logged)))
            << log.lines()[0].toStdString();
    }
}

TEST(Config, MissingUserFileOrUnknownKeyIsLogged)
{
    QTemporaryDir dir;
    LogCapture log;
    const Config c = Config::load(dir.filePath(QStringLiteral("missing.ini")));
    EXPECT_EQ(c.ParolaW, Config::load().ParolaW);
    EXPECT_TRUE(logged(log, QStringLiteral("cannot be read")));
    // Parolaw differs from ParolaW in the case of its last letter alone, so key names are matched
    // case-sensitively.
    Config::load(userFile(dir, "Parolaw=typo\n"));
    EXPECT_TRUE(logged(log, QStringLiteral("unknown key Parolaw")));
}

} // namespace
