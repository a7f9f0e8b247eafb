// What a Range header asks of an answer: one range at most, well formed, within the answer.
#include "ByteRange.h"

#include <gtest/gtest.h>

// A malformed header is ignored and yields the whole answer. A well-formed one that names nothing
// inside the answer, or holds a comma, is refused. An end past the last byte is cut back: 90-200
// of 100 bytes gives first 90 and length 99 - 90 + 1 = 10. A suffix counts from the end, so -1
// starts at 99 and -500 shrinks to all 100 bytes.
TEST(ByteRange, OneRangeWithinTheAnswer)
{
    using V = RangeChoice::Verdict;
    const struct {
        const char *header;
        size_t size;
        V verdict;
        size_t first;
        size_t length;
    } cases[] = {
        { "", 100, V::Whole, 0, 0 },
        { "bytes=0-0", 100, V::Part, 0, 1 },
        { "bytes=0-99", 100, V::Part, 0, 100 },
        { "bytes=90-200", 100, V::Part, 90, 10 },
        { "BYTES=1-2", 100, V::Part, 1, 2 },
        { " bytes= 7- ", 100, V::Part, 7, 93 },
        { "bytes=-1", 100, V::Part, 99, 1 },
        { "bytes=-500", 100, V::Part, 0, 100 },
        { "bytes=100-", 100, V::Refused, 0, 0 },
        { "bytes=-0", 100, V::Refused, 0, 0 },
        { "bytes=0-", 0, V::Refused, 0, 0 },
        { "bytes=0-1,3-4", 100, V::Refused, 0, 0 },
        { "bytes=0-1,", 100, V::Refused, 0, 0 },
        { "bytes=5-1", 100, V::Whole, 0, 0 },
        { "bytes=-", 100, V::Whole, 0, 0 },
        { "bytes=a-b", 100, V::Whole, 0, 0 },
        { "bytes=+1-2", 100, V::Whole, 0, 0 },
        { "bytes=1-2x", 100, V::Whole, 0, 0 },
        { "bytes=99999999999999999999999-", 100, V::Whole, 0, 0 },
        { "bytes", 100, V::Whole, 0, 0 },
        { "octets=0-1", 100, V::Whole, 0, 0 },
    };
    for (const auto &c : cases) {
        const RangeChoice choice = chooseRange(c.header, c.size);
        EXPECT_EQ(choice.verdict, c.verdict) << '"' << c.header << '"';
        // Only a Part has an offset and a length to check; the zeros in the other rows are
        // fillers.
        if (c.verdict == V::Part) {
            EXPECT_EQ(choice.first, c.first) << c.header;
            EXPECT_EQ(choice.length, c.length) << c.header;
        }
    }
}
