/*
 * Checks that the strict decoder gives back what encodeForm wrote and answers nullopt for a
 * malformed body.
 */
#include "wire/Form.h"

#include <gtest/gtest.h>

using namespace wire;

TEST(FormStrict, AcceptsWhatTheEncoderWrites)
{
    const FormFields fields { { QStringLiteral("password"), QStringLiteral("a+b&c=d e%") },
                              { QStringLiteral("materia"), QString() } };
    EXPECT_EQ(decodeFormStrict(encodeForm(fields)), fields);
    EXPECT_EQ(decodeFormStrict(""), FormFields());
}

TEST(FormStrict, RefusesBrokenEscapesAndNonUtf8)
{
    // %C3 opens a two-byte UTF-8 sequence that never ends; %E9 is Latin-1.
    for (const char *body : { "a=%", "a=%4", "a=%zz", "%G1=x", "a=%C3", "a=%E9" })
        EXPECT_EQ(decodeFormStrict(body), std::nullopt) << body;
}
