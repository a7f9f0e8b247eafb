// The rules of a push message, as tables: its keys, the "upgrade" function, the notification
// part.
#include "QtPrinters.h"
#include "notifications/PushProcessing.h"

#include <gtest/gtest.h>

using namespace notifications;
using Kind = PushOutcome::Kind;

namespace {

// Builds the message both tables feed to readPush. Its id is fixed at 7, which the first test
// reads back, and without a second argument the notification part stays an empty optional, so a
// row has one only when it passes it.
wire::PushMessage withData(wire::FormFields data,
                           std::optional<wire::PushNotification> notification = {})
{
    return wire::PushMessage { 7, std::move(data), std::move(notification) };
}

QString q(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(PushProcessing, KeysAreReadWithoutRegardToCaseAndTheLaterPairWins)
{
    // given pairs in any case, one key twice, and keys the application does not know
    const PushRecord r = readPush(withData({ { q("Titolo"), q("Avviso") },
                                             { q("MESSAGGIO"), q("Testo") },
                                             { q("Link"), q("https://example.org/A") },
                                             { q("link"), q("https://example.org/B") },
                                             { q("Funzione"), q("UpGrade") },
                                             { q("PARAMETRO"), q("Versione-120") },
                                             { q("colore"), q("rosso") } }));
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.titolo, q("Avviso"));
    EXPECT_EQ(r.messaggio, q("Testo"));
    // "Link" and "link" count as one key, so the second pair replaces the address ending in A.
    EXPECT_EQ(r.link, q("https://example.org/B"));
    EXPECT_EQ(r.funzione, q("upgrade")); // lower-cased
    // The parameter is lower-cased like the function name, while the title and the text above keep
    // their capitals.
    EXPECT_EQ(r.parametro, q("versione-120"));
    EXPECT_FALSE(r.notification);
}

TEST(PushProcessing, WhatAMessageShowsAndLeavesForOk)
{
    // Handed to two rows: beside data that has a text, where it must be ignored, and with no data,
    // where it supplies title and text.
    const wire::PushNotification part { q("Dal sistema"), q("Corpo") };
    const struct Case {
        const char *name;
        wire::PushMessage message;
        Kind kind;
        const char *titolo, *testo, *link, *funzione;
    } cases[] = {
        { "title and text",
          withData({ { q("titolo"), q("Avviso") }, { q("messaggio"), q("Testo") } }), Kind::Show,
          "Avviso", "Testo", "", "" },
        { "text alone, the notification part unused",
          withData({ { q("messaggio"), q("Solo testo") } }, part), Kind::Show, "", "Solo testo", "",
          "" },
        { "no data: the notification part", withData({}, part), Kind::Show, "Dal sistema", "Corpo",
          "", "" },
        { "a link alone: nothing shown, the link waits for OK",
          withData({ { q("link"), q("https://example.org") } }), Kind::Nothing, "", "",
          "https://example.org", "" },
        { "an unknown function only shows",
          withData({ { q("titolo"), q("T") }, { q("funzione"), q("Altro") } }), Kind::Show, "T", "",
          "", "altro" },
        { "nothing at all", withData({}), Kind::Nothing, "", "", "", "" },
    };
    for (const Case &c : cases) {
        // The version "100" has no bearing on these rows, since none of them names the upgrade
        // function.
        const PushOutcome o = processPush(readPush(c.message), q("100"));
        EXPECT_EQ(o.kind, c.kind) << c.name;
        // An expected "" also matches a null QString, because Qt compares null and empty strings
        // as equal.
        EXPECT_EQ(o.titolo, q(c.titolo)) << c.name;
        EXPECT_EQ(o.testo, q(c.testo)) << c.name;
        EXPECT_EQ(o.link, q(c.link)) << c.name;
        EXPECT_EQ(o.funzione, q(c.funzione)) << c.name;
    }
}

TEST(PushProcessing, UpgradeComparesWholeNumbersNeverText)
{
    const wire::PushNotification part { q("Dal sistema"), q("Corpo") };
    // With a version at or above the parameter, the title is replaced, the text emptied and the
    // function cleared. With a lower one, such as 110 against 120, the message keeps its own title
    // and text, and the function stays for OK. If either side is not a whole number, the outcome
    // is Stop. A missing parameter counts as an older version.
    const struct Case {
        const char *parametro; // nullptr: none given
        const char *version;
        Kind kind;
        const char *titolo;
        bool opensStore; // FunzionePush stays "upgrade"
    } cases[] = {
        { "120", "125", Kind::Show, "Applicazione aggiornata all'ultima versione", false },
        { "120", "120", Kind::Show, "Applicazione aggiornata all'ultima versione", false },
        { "120", "110", Kind::Show, "Aggiorna", true },
        { "9", "10", Kind::Show, "Applicazione aggiornata all'ultima versione",
          false }, // "10" < "9" as text
        { "100", "99", Kind::Show, "Aggiorna", true }, // "99" > "100" as text
        { " 120 ", "+125", Kind::Show, "Applicazione aggiornata all'ultima versione", false },
        { nullptr, "125", Kind::Show, "Aggiorna",
          true }, // no parameter: the message, and the store
        { "1.2", "125", Kind::Stop, "", false },
        { "120a", "125", Kind::Stop, "", false },
        { "99999999999999999999", "125", Kind::Stop, "", false },
        { "120", "0.1.0", Kind::Stop, "", false },
        { "120", "", Kind::Stop, "", false },
    };
    for (const Case &c : cases) {
        // The title, text and link are the same for every row, and a notification part goes along
        // too, so a Stop row also proves that nothing falls back to that part.
        wire::FormFields data { { q("funzione"), q("upgrade") },
                                { q("titolo"), q("Aggiorna") },
                                { q("messaggio"), q("C'è una nuova versione") },
                                { q("link"), q("https://example.org/novita") } };
        // A null parameter adds no pair at all, which is a different input from a pair with an
        // empty value.
        if (c.parametro)
            data.append({ q("parametro"), q(c.parametro) });
        const PushOutcome o = processPush(readPush(withData(data, part)), q(c.version));
        const std::string name
            = std::string(c.parametro ? c.parametro : "(none)") + " on " + c.version;
        EXPECT_EQ(o.kind, c.kind) << name;
        EXPECT_EQ(o.titolo, q(c.titolo)) << name;
        EXPECT_EQ(o.funzione, c.opensStore ? q("upgrade") : QString()) << name;
        if (c.kind == Kind::Stop) {
            EXPECT_EQ(o.link, QString()) << name << ": a stopped message leaves nothing for OK";
        } else {
            // The link survives in both shown outcomes, even where the application is already up
            // to date.
            EXPECT_EQ(o.link, q("https://example.org/novita")) << name;
            // The up-to-date title stands alone: the message's own text would urge an update that
            // is not needed.
            EXPECT_EQ(o.testo, c.opensStore ? q("C'è una nuova versione") : QString()) << name;
        }
    }
}

TEST(PushProcessing, AnUpgradeWithoutTitleOrTextStillShowsItsEmptyBox)
{
    // 200 is above the installed 100, so this takes the older-version path with neither a title
    // nor a text in the data.
    const PushOutcome o = processPush(
        readPush(withData({ { q("funzione"), q("upgrade") }, { q("parametro"), q("200") } },
                          wire::PushNotification { q("Dal sistema"), q("Corpo") })),
        q("100"));
    EXPECT_EQ(o.kind, Kind::Show);
    EXPECT_EQ(o.titolo, QString()); // the notification part is not used
    EXPECT_EQ(o.testo, QString());
    EXPECT_EQ(o.funzione, q("upgrade"));
}

// Spaces around the number and a leading sign are accepted; the digits must be plain decimal ones
// and the value must fit in qint64. The last two rows sit on that limit: 9223372036854775807 is
// the largest value, and one more gives no number.
TEST(PushProcessing, WholeNumbers)
{
    const struct {
        const char *text;
        std::optional<qint64> value;
    } cases[] = { { "0", 0 },
                  { "125", 125 },
                  { "-3", -3 },
                  { " 7 ", 7 },
                  { "+8", 8 },
                  { "", std::nullopt },
                  { "-", std::nullopt },
                  { "1.0", std::nullopt },
                  { "1e3", std::nullopt },
                  { "0x10", std::nullopt },
                  { "١٢٠", std::nullopt }, // digits of another script
                  { "9223372036854775807", 9223372036854775807LL },
                  { "9223372036854775808", std::nullopt } };
    // Comparing optionals keeps "no number" apart from zero: an empty text that came back as 0
    // would fail here.
    for (const auto &c : cases)
        EXPECT_EQ(wholeNumber(q(c.text)), c.value) << c.text;
}
