/*
 * Checks the text format that carries questions: records split by one separator, fields by
 * another, each field opening with its key. composeBody and encodeBody write it; splitRecords,
 * recordCount, GetDataValue and readQuestion take it apart again. Nothing is escaped, so the
 * writer must refuse a value that holds a separator.
 */
#include "wire/Encoding.h"
#include "wire/Records.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace wire;

namespace {

QuestionRecord sample(qint64 id, const char *testo)
{
    QuestionRecord q;
    q.id = id;
    q.idMateria = QStringLiteral("DCOST");
    q.testo = QString::fromUtf8(testo);
    q.immagine = QStringLiteral("2060001.png");
    // Mixes an accent, quotes, a character outside the basic plane and an empty last answer, which
    // must come back as a fifth answer and not vanish.
    q.risposte = { QStringLiteral("Sì"), QStringLiteral("No"), QStringLiteral("«Forse»"),
                   QStringLiteral("𝔸 astrale"), QString() };
    q.corretta = 3;
    q.idConcorso = QStringLiteral("1011");
    return q;
}

} // namespace

TEST(Records, SplitCountsEmptyPieces)
{
    EXPECT_EQ(splitRecords(QString::fromUtf8("a§#]b§#]")),
              QStringList({ QStringLiteral("a"), QStringLiteral("b"), QString() }));
    EXPECT_EQ(splitRecords(QString()), QStringList({ QString() }));
    // Two separators in a row delimit three empty pieces.
    EXPECT_EQ(splitRecords(QString::fromUtf8("§#]§#]")).size(), 3);
}

TEST(Records, GetDataValueMatchesAKeyOnlyAtTheStartOfAField)
{
    const QString record = QString::fromUtf8(
        "#-r:2|@#-i:7|@#-t:Che cosa indica \"#-c:\" qui? E #-ia:X|@#-r1:uno|@#-c:4|@#-ia:DPEN|@"
        "#-c:1|@#-m:");
    const struct {
        const char *key;
        const char *value;
    } cases[] = {
        { "#-r:", "2" },
        { "#-i:", "7" },
        { "#-t:", "Che cosa indica \"#-c:\" qui? E #-ia:X" },
        { "#-c:", "4" }, // quoted inside the text, and a later duplicate: the first field wins
        { "#-ia:", "DPEN" },
        { "#-r1:", "uno" },
        { "#-m:", "" }, // present and empty, at the end of the record
        { "#-r5:", "" }, // absent
        { "#-ic:", "" },
    };
    // The colon belongs to the key, which keeps "#-i:" from matching the field "#-ia:" and "#-r:"
    // from matching "#-r1:".
    for (const auto &c : cases)
        EXPECT_EQ(GetDataValue(record, QString::fromUtf8(c.key)), QString::fromUtf8(c.value))
            << c.key;
    // An empty record, an absent key and an empty value give the same answer.
    EXPECT_EQ(GetDataValue(QString(), keys::count), QString());
}

TEST(Records, CountReadsDecimalWithBlanksOrGivesZero)
{
    const struct {
        const char *record;
        int count;
    } cases[] = {
        { "#-r:25|@#-i:1", 25 }, { "#-i:1|@#-r: 3 ", 3 }, { "#-r:0", 0 },
        { "#-r:tre", 0 },        { "#-i:1", 0 },          { "", 0 },
        { "#-r:-2", -2 },
    };
    // A negative count is handed on as read, so -2 stays -2 and is not turned into zero.
    for (const auto &c : cases)
        EXPECT_EQ(recordCount(QString::fromUtf8(c.record)), c.count) << c.record;
}

TEST(Records, BodyRoundTripThroughUtf7)
{
    // given questions whose texts quote keys and carry accents, quotes and astral characters
    const QList<QuestionRecord> questions { sample(10110101, "L'art. «1» dice: #-c:2 e #-r:9?"),
                                            sample(10110102, "Perché 😀 \"sì\"?") };

    // when the body goes over the wire
    const QByteArray bytes = encodeBody(questions);
    const auto text = decodeUtf7(bytes);
    ASSERT_TRUE(text);
    const QStringList records = splitRecords(*text);

    // then record 0 counts two questions, a trailing separator leaves an empty record, and
    // every question reads back whole
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records.last(), QString());
    // The first question's text quotes "#-r:9", but not at the start of a field, so the count
    // stays 2.
    EXPECT_EQ(recordCount(records[0]), 2);
    EXPECT_EQ(GetDataValue(records[1], keys::count), QString());
    // Record 0 holds the count and the first question together; there is no separate header record
    // to skip.
    EXPECT_EQ(readQuestion(records[0]), questions[0]);
    EXPECT_EQ(readQuestion(records[1]), questions[1]);
}

TEST(Records, NoQuestionsGiveCountZero)
{
    EXPECT_EQ(composeBody({}), QString::fromUtf8("#-r:0§#]"));
    // The body "#-r:0§#]" splits into the count and one empty record.
    const QStringList records = splitRecords(*decodeUtf7(encodeBody({})));
    EXPECT_EQ(recordCount(records[0]), 0);
}

TEST(Records, AValueWithASeparatorIsRefused)
{
    // "|@" would start a new field and "§#]" a new record when read back.
    for (const char *testo : { "a|@b", "a§#]b" })
        EXPECT_THROW(writeRecord(sample(1, testo)), std::invalid_argument) << testo;
}

TEST(Records, UnreadableIdOrAnswerNumberGiveNoQuestion)
{
    EXPECT_EQ(readQuestion(QStringLiteral("#-i:x|@#-c:1")), std::nullopt);
    EXPECT_EQ(readQuestion(QStringLiteral("#-i:1|@#-c:")), std::nullopt);
    // Blanks around the id are accepted, and the text and answers may be absent: the id and the
    // answer number decide whether there is a question.
    EXPECT_TRUE(readQuestion(QStringLiteral("#-i: 1 |@#-c:2")));
}
