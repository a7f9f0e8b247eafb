#include "LogCapture.h"
#include "core/Config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using core::Config;

namespace {

QString userFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("user.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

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
    const Config packaged = Config::load();
    LogCapture log;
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
        LogCapture log;
        const Config loaded = Config::load(userFile(dir, QByteArray(c.line) + '\n'));
        EXPECT_EQ(loaded.VersioneDb, packaged.VersioneDb) << c.line;
        EXPECT_EQ(loaded.Volume, packaged.Volume) << c.line;
        EXPECT_EQ(loaded.AllowPlainHttpRetry, packaged.AllowPlainHttpRetry) << c.line;
        EXPECT_TRUE(logged(log, QStringLiteral("%1=").arg(QLatin1String(c.key)))) << c.line;
    }
}

TEST(Config, MissingUserFileOrUnknownKeyIsLogged)
{
    QTemporaryDir dir;
    LogCapture log;
    const Config c = Config::load(dir.filePath(QStringLiteral("missing.ini")));
    EXPECT_EQ(c.ParolaW, Config::load().ParolaW);
    EXPECT_TRUE(logged(log, QStringLiteral("cannot be read")));
    Config::load(userFile(dir, "Parolaw=typo\n"));
    EXPECT_TRUE(logged(log, QStringLiteral("unknown key Parolaw")));
}

} // namespace
