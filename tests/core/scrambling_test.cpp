#include "core/Scrambling.h"

#include <gtest/gtest.h>

using core::EncryptDecrypt;

TEST(EncryptDecrypt, EmptyTextOrEmptyKey)
{
    EXPECT_EQ(EncryptDecrypt(QString(), QStringLiteral("k")), QStringLiteral(""));
    EXPECT_EQ(EncryptDecrypt(QStringLiteral(""), QStringLiteral("k")), QStringLiteral(""));
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("Roma"), QString()), QStringLiteral("Roma"));
}

TEST(EncryptDecrypt, XorsCodeUnitsWithTheKeyRepeated)
{
    // 'A' ^ 'a' = 0x20; 'B' ^ 'b' = 0x20; the key repeats from its start.
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("ABAB"), QStringLiteral("ab")),
              QString(4, QChar(0x20)));
    // A key longer than the text: only its first units are used.
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("A"), QStringLiteral("aZZZ")), QString(QChar(0x20)));
    // The same unit of text and key gives NUL; the length stays.
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("x"), QStringLiteral("x")), QString(QChar(0)));
}

TEST(EncryptDecrypt, ScramblingTwiceGivesTheTextBack)
{
    const QString key = QStringLiteral("Chiave\u00E8\U0001F511");
    const QString texts[] = {
        QStringLiteral("Articolo 1 della Costituzione"),
        QStringLiteral("perché è già così"),
        QStringLiteral("Ελληνικά и русский 日本語"),
        QStringLiteral("\U0001F600 fuori dal piano di base"),
    };
    for (const QString &text : texts) {
        const QString scrambled = EncryptDecrypt(text, key);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(EncryptDecrypt(scrambled, key), text);
    }
}
