#include "core/Names.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Names, DatabaseFileOfABattery)
{
    EXPECT_EQ(NomeDB(QString()), QStringLiteral("basedati.db"));
    EXPECT_EQ(NomeDB(QStringLiteral("123")), QStringLiteral("basedati_123.db"));
    EXPECT_EQ(NomeDB(QStringLiteral("pers_mia")), QStringLiteral("basedati_pers_mia.db"));
}

TEST(Names, PersonalBatteryPrefixIsExactAndCaseSensitive)
{
    const struct {
        const char *id;
        bool personal;
    } cases[] = { { "", false },        { "pers", false },     { "pers_", true },
                  { "pers_abc", true }, { "Pers_abc", false }, { "xpers_", false } };
    for (const auto &c : cases)
        EXPECT_EQ(BatteriaPersonalizzata(QString::fromUtf8(c.id)), c.personal) << c.id;
}

TEST(Names, NoSSLReplacesEveryHttps)
{
    EXPECT_EQ(NoSSL(QStringLiteral("https://a/https")), QStringLiteral("http://a/http"));
    EXPECT_EQ(NoSSL(QStringLiteral("http://a/b")), QStringLiteral("http://a/b"));
}
