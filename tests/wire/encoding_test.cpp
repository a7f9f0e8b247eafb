/*
 * Checks the conversions between QString and the UTF-7 and UTF-8 bytes on the wire. Decoders
 * answer nullopt for bytes they cannot read, while the UTF-7 encoder throws for text it cannot
 * write.
 */
#include "wire/Encoding.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace wire;

TEST(Utf7, TextsSurviveTheRoundTrip)
{
    const char *texts[] = {
        "",
        "Qual è l'articolo 1 della Costituzione?",
        "«Perché» \"virgolette\" e 'apici' — più però città",
        "1+1=2 & 2-1=1, +- e -+ e ++",
        "Simboli: § # ] | @ ~ \\ ^ ` { } [ ] $ % *",
        "Fuori dal piano base: 😀 𝔸 𠀀 e 🇮🇹",
        "Tab\tritorno\r\na capo\nfine",
        "§#]|@#-c:3",
    };
    for (const char *utf8 : texts) {
        const QString text = QString::fromUtf8(utf8);
        const QByteArray encoded = encodeUtf7(text);
        for (const char byte : encoded)
            ASSERT_LT(uchar(byte), 0x80) << utf8; // UTF-7 is 7-bit
        EXPECT_EQ(decodeUtf7(encoded), text) << utf8;
    }
}

TEST(Utf7, ReadsTheStandardsExamples)
{
    // Both from RFC 2152; the second leaves a base64 run open at the end.
    EXPECT_EQ(decodeUtf7("Hi Mom -+Jjo--!"), QString::fromUtf8("Hi Mom -☺-!"));
    EXPECT_EQ(decodeUtf7("+ZeVnLIqe-"), QString::fromUtf8("日本語"));
    // Six base64 characters carry 36 bits: two UTF-16 units and four bits of padding. The full
    // stop is no base64 character, so it ends the run and stays in the text.
    EXPECT_EQ(decodeUtf7("A+ImIDkQ."), QString::fromUtf8("A≢Α."));
    EXPECT_EQ(encodeUtf7(QStringLiteral("+")), QByteArray("+-"));
}

TEST(Utf7, RefusesBytesThatAreNotUtf7)
{
    EXPECT_EQ(decodeUtf7(QByteArray("perch\xc3\xa9")), std::nullopt); // UTF-8, not UTF-7
    EXPECT_EQ(decodeUtf7(QByteArray("a\x80")), std::nullopt);
}

TEST(Utf7, RefusesToWriteALoneSurrogate)
{
    // 0xD800 opens a surrogate pair, but the "b" after it cannot close one.
    const QString broken = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    EXPECT_THROW(encodeUtf7(broken), std::invalid_argument);
}

TEST(Utf8, DecodesAndReportsFailures)
{
    EXPECT_EQ(decodeUtf8("perch\xc3\xa9 \xf0\x9f\x98\x80"), QString::fromUtf8("perché 😀"));
    EXPECT_EQ(decodeUtf8("perch\xe9"), std::nullopt); // Latin-1
    EXPECT_EQ(decodeUtf8("troncato \xc3"), std::nullopt);
    // Empty input is a success with an empty text, not a failure.
    EXPECT_EQ(decodeUtf8(""), QString());
}
