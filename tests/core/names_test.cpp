/*
 * Pins down how a battery id becomes a database file name, how a personal battery is recognised by
 * its prefix, and how an address loses its https. NomeDB has to turn any text into a single file
 * name, so the tests feed it path separators, control characters and broken Unicode as well as
 * plain ids.
 */
#include "core/Names.h"

#include <QSet>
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
        // The bare prefix "pers_" already counts as personal; nothing has to follow it.
        bool personal;
    } cases[] = { { "", false },        { "pers", false },     { "pers_", true },
                  { "pers_abc", true }, { "Pers_abc", false }, { "xpers_", false } };
    for (const auto &c : cases)
        EXPECT_EQ(BatteriaPersonalizzata(QString::fromUtf8(c.id)), c.personal) << c.id;
}

TEST(Names, NoSSLReplacesEveryHttps)
{
    // The replacement works on the text, not on the scheme alone: the "https" in the path changes
    // too.
    EXPECT_EQ(NoSSL(QStringLiteral("https://a/https")), QStringLiteral("http://a/http"));
    EXPECT_EQ(NoSSL(QStringLiteral("http://a/b")), QStringLiteral("http://a/b"));
}

// A battery id (for a personal battery, the name the user typed) is always one file of the data
// folder, and two ids never share a file.
TEST(Names, EveryIdIsOneFileOfTheDataFolder)
{
    // The percent sign is escaped as well, which keeps ids apart: "a/b" becomes "a%2Fb", while an
    // id typed as "a%2Fb" becomes "a%252Fb". Dots stay as they are, since without a separator they
    // cannot leave the folder.
    const struct {
        QString id;
        const char *file;
    } cases[] = {
        { QStringLiteral("pers_mia batteria quiz"), "basedati_pers_mia batteria quiz.db" },
        { QStringLiteral("pers_Città è 😀"), "basedati_pers_Città è 😀.db" },
        { QStringLiteral("pers_../../fuori"), "basedati_pers_..%2F..%2Ffuori.db" },
        { QStringLiteral("pers_/etc/passwd"), "basedati_pers_%2Fetc%2Fpasswd.db" },
        { QStringLiteral("pers_..\\..\\fuori"), "basedati_pers_..%5C..%5Cfuori.db" },
        { QStringLiteral("pers_a/b"), "basedati_pers_a%2Fb.db" },
        { QStringLiteral("pers_a%2Fb"), "basedati_pers_a%252Fb.db" },
        { QStringLiteral("pers_100%"), "basedati_pers_100%25.db" },
        { QStringLiteral("pers_a\nb\tc"), "basedati_pers_a%0Ab%09c.db" },
        { QStringLiteral("pers_") + QChar(0) + QStringLiteral("x") + QChar(0x7F),
          "basedati_pers_%00x%7F.db" },
        { QStringLiteral("pers_") + QChar(0xD800) + QStringLiteral("x"),
          "basedati_pers_%ED%A0%80x.db" },
        { QStringLiteral("pers_.."), "basedati_pers_...db" },
        { QStringLiteral(".."), "basedati_...db" },
    };
    QSet<QString> files;
    for (const auto &c : cases) {
        const QString file = NomeDB(c.id);
        EXPECT_EQ(file, QString::fromUtf8(c.file)) << c.file;
        EXPECT_FALSE(file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\'))) << c.file;
        files.insert(file);
    }
    // The set drops duplicates, so its size equals the number of cases only when no two ids gave
    // the same file.
    EXPECT_EQ(files.size(), qsizetype(std::size(cases)));
}
