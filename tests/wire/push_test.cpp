/*
 * Checks the JSON form of push messages, one at a time and in batches. Encoding and decoding must
 * be exact inverses, and a decoder answers nullopt rather than a partial result when the structure
 * or a message number is wrong.
 */
#include "QtPrinters.h"
#include "wire/Push.h"

#include <gtest/gtest.h>

using namespace wire;

namespace {
PushMessage message(qint64 id, FormFields data, std::optional<PushNotification> part = {})
{
    return PushMessage { id, std::move(data), std::move(part) };
}
} // namespace

TEST(PushWire, ABatchReadsBackAsItWasWritten)
{
    // Covers data alone, a notification alone, and both with empty texts, which must not turn into
    // missing ones. The last id is 2^53, the end of the range in which a double holds each whole
    // number exactly.
    const QList<PushMessage> batch {
        message(1,
                { { QStringLiteral("link"), QStringLiteral("https://example.org/?a=1&b=\"2\"") },
                  { QStringLiteral("titolo"), QStringLiteral("Novità: è uscito il bando") } }),
        message(2, {},
                PushNotification { QStringLiteral("Avviso"), QStringLiteral("Riga 1\nRiga 2") }),
        message(9007199254740992, { { QStringLiteral("messaggio"), QString() } },
                PushNotification { QString(), QString() }),
    };
    EXPECT_EQ(decodePushBatch(encodePushBatch(batch)), batch);
    EXPECT_EQ(decodePushBatch(encodePushBatch({})), QList<PushMessage>());
    EXPECT_EQ(decodePushMessage(encodePushMessage(batch[1])), batch[1]);
}

TEST(PushWire, DataPairsComeInKeyOrderAndOnlyTextsCount)
{
    // "MESSAGGIO" comes first although it is written second, since capitals sort before small
    // letters. The number and the null are dropped without spoiling the message.
    const auto read = decodePushMessage(
        R"({"id":4,"data":{"titolo":"T","MESSAGGIO":"M","numero":5,"vuoto":null}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data,
              (FormFields { { QStringLiteral("MESSAGGIO"), QStringLiteral("M") },
                            { QStringLiteral("titolo"), QStringLiteral("T") } }));
    EXPECT_FALSE(read->notification);
}

TEST(PushWire, AnUnreadableAnswerIsRefusedWhole)
{
    // An id must be a JSON number, whole, above zero and within range, and data must be an object
    // even when it is empty.
    for (const char *json :
         { "", "[]", "{}", R"({"messages":{}})", R"({"messages":[1]})",
           R"({"messages":[{"data":{}}]})", // no number
           R"({"messages":[{"id":0,"data":{}}]})", R"({"messages":[{"id":-3,"data":{}}]})",
           R"({"messages":[{"id":1.5,"data":{}}]})", R"({"messages":[{"id":"7","data":{}}]})",
           R"({"messages":[{"id":1e300,"data":{}}]})", R"({"messages":[{"id":1}]})",
           R"({"messages":[{"id":1,"data":[]}]})",
           R"({"messages":[{"id":1,"data":{},"notification":"x"}]})",
           R"({"messages":[{"id":1,"data":{}},{"id":2}]})", // one bad message spoils the batch
           R"({"messages":[{"id":1,"data":{}}])" })
        EXPECT_EQ(decodePushBatch(json), std::nullopt) << json;
}

TEST(PushWire, AStoredMessageHasNoNumberYet)
{
    const PushMessage unnumbered
        = message(0, { { QStringLiteral("titolo"), QStringLiteral("T") } });
    // Passing false lifts the demand for a positive id; the default, used on the next line,
    // refuses the same bytes.
    EXPECT_EQ(decodePushMessage(encodePushMessage(unnumbered), false), unnumbered);
    EXPECT_EQ(decodePushMessage(encodePushMessage(unnumbered)), std::nullopt);
}
