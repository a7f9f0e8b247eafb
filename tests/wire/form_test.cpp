/*
 * Checks that encodeForm and decodeForm keep names and values intact, and that form bodies written
 * by browsers can be read too.
 */
#include "wire/Form.h"

#include <gtest/gtest.h>

using namespace wire;

TEST(Form, ValuesWithReservedCharactersSurviveTheRoundTrip)
{
    const FormFields fields { { QStringLiteral("messaggio_da_passare"),
                                QStringLiteral("1+1 = 2 & più") },
                              { QStringLiteral("email_da_passare"), QString() },
                              { QStringLiteral("chiave=strana"), QStringLiteral("%41+") } };
    const QByteArray body = encodeForm(fields);
    // Three fields need two separators, so the "&" inside the first value must have been escaped.
    EXPECT_EQ(body.count('&'), 2);
    EXPECT_FALSE(body.contains('+'));
    EXPECT_EQ(decodeForm(body), fields);
}

TEST(Form, PlusFromABrowserReadsAsSpace)
{
    const FormFields fields = decodeForm("a=x+y&b&c=%2B");
    EXPECT_EQ(formValue(fields, QStringLiteral("a")), QStringLiteral("x y"));
    EXPECT_EQ(formValue(fields, QStringLiteral("b")), QString());
    EXPECT_EQ(formValue(fields, QStringLiteral("c")), QStringLiteral("+"));
    // A missing name and an empty value look the same to the caller.
    EXPECT_EQ(formValue(fields, QStringLiteral("missing")), QString());
}
