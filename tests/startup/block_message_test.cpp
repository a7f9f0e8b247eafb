/*
 * Checks how a configuration document and the stored preferences set the block message and the
 * RecLight flag. ApplicaDocumento writes both the state and the preferences, or neither when it
 * returns false; RipristinaDaPreferenze goes the other way and fills the state from the
 * preferences. The tests therefore seed one or both copies, make the call and compare the result
 * with what was seeded.
 */
#include "CoreFixture.h"
#include "core/Preferences.h"
#include "startup/BlockMessage.h"
#include "startup/ItemContainer.h"

using namespace core;
using namespace startup;

namespace {
// firstItem is only the inner content of the first item, while more goes in after that item is
// closed and so must consist of whole Item elements.
QString documentWith(const QString &firstItem, const QString &more = {})
{
    return QStringLiteral("<ItemCollection><Items><Item name=\"x\">") + firstItem
        + QStringLiteral("</Item>") + more + QStringLiteral("</Items></ItemCollection>");
}
} // namespace

class BlockMessageTest : public CoreFixture { };

TEST_F(BlockMessageTest, TheFirstItemSetsOrLiftsTheBlock)
{
    struct Case {
        QString stored, element, expected;
    };
    const Case cases[] = {
        { "", "<MessaggioBlocco>App in manutenzione</MessaggioBlocco>", "App in manutenzione" },
        { "vecchio", "<MessaggioBlocco>nuovo</MessaggioBlocco>", "nuovo" },
        { "vecchio", "<MessaggioBlocco>sblocco</MessaggioBlocco>", "" },
        { "vecchio", "<MessaggioBlocco></MessaggioBlocco>", "" },
        { "vecchio", "", "" }, // missing element: no block
        { "", "<MessaggioBlocco>Sblocco</MessaggioBlocco>", "Sblocco" }, // the word is exact
    };
    for (const Case &c : cases) {
        // Both copies are seeded in each round, so nothing left by the previous row can satisfy
        // the checks and the call itself has to change each copy.
        Preferenze::setString(Pref::MessaggioBlocco, c.stored);
        state->MessaggioBlocco = c.stored;
        ASSERT_TRUE(ApplicaDocumento(*state, documentWith(c.element))) << c.element.toStdString();
        EXPECT_EQ(state->MessaggioBlocco, c.expected) << c.element.toStdString();
        EXPECT_EQ(Preferenze::getString(Pref::MessaggioBlocco), c.expected);
    }
}

TEST_F(BlockMessageTest, OnlyTheFirstItemCounts)
{
    // If the second item were read, it would set a block and turn RecLight on; both would show up
    // in the checks below.
    ASSERT_TRUE(ApplicaDocumento(
        *state,
        documentWith(QStringLiteral("<MessaggioBlocco>sblocco</MessaggioBlocco>"),
                     QStringLiteral("<Item><MessaggioBlocco>Bloccato</MessaggioBlocco>"
                                    "<RecLight>true</RecLight></Item>"))));
    EXPECT_EQ(state->MessaggioBlocco, QString());
    EXPECT_FALSE(state->RecLight);
    EXPECT_EQ(Preferenze::getString(Pref::MessaggioBlocco), QString());
}

TEST_F(BlockMessageTest, RecLightIsStoredAsOneOrZero)
{
    ApplicaDocumento(*state, documentWith(QStringLiteral("<RecLight>true</RecLight>")));
    EXPECT_TRUE(state->RecLight);
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Preferenze::plain().getInt(QStringLiteral("RecLight"), -1), 1);
    // A document without the element counts as false and overwrites the stored 1; it does not
    // leave the old value alone.
    ApplicaDocumento(*state, documentWith(QString()));
    EXPECT_FALSE(state->RecLight);
    EXPECT_EQ(Preferenze::plain().getInt(QStringLiteral("RecLight"), -1), 0);
}

TEST_F(BlockMessageTest, AFailedDocumentChangesNothing)
{
    Preferenze::setString(Pref::MessaggioBlocco, QStringLiteral("Bloccato"));
    Preferenze::setBool(Pref::RecLight, true);
    // Brings the state in line with the preferences. Both values differ from what an item without
    // elements would give, so a partly applied document would be noticed.
    RipristinaDaPreferenze(*state);
    for (const QString &text :
         { QStringLiteral("<ItemCollection><Items/></ItemCollection>"), QStringLiteral("<oops"),
           QStringLiteral("<ItemCollection><Items><Item><MessaggioBlocco>x") }) {
        EXPECT_FALSE(ApplicaDocumento(*state, text)) << text.toStdString();
        EXPECT_EQ(state->MessaggioBlocco, u"Bloccato");
        EXPECT_TRUE(state->RecLight);
        EXPECT_EQ(Preferenze::getString(Pref::MessaggioBlocco), u"Bloccato");
    }
}

TEST_F(BlockMessageTest, RestoresTheStoredValues)
{
    // A fresh installation: no block, RecLight on, no review requests yet.
    state->MessaggioBlocco = QStringLiteral("stale");
    state->RecLight = false;
    state->ContRichiestaFb = 9;
    // With nothing stored, the seeded values must give way to the defaults. RecLight defaults to
    // true here, although a document that lacks it sets it to false.
    RipristinaDaPreferenze(*state);
    EXPECT_EQ(state->MessaggioBlocco, QString());
    EXPECT_TRUE(state->RecLight);
    EXPECT_EQ(state->ContRichiestaFb, 0);

    Preferenze::setString(Pref::MessaggioBlocco, QStringLiteral("Fermo"));
    Preferenze::setBool(Pref::RecLight, false);
    Preferenze::setInt(Pref::ContRichiestaFb, 4);
    RipristinaDaPreferenze(*state);
    EXPECT_EQ(state->MessaggioBlocco, u"Fermo");
    EXPECT_FALSE(state->RecLight);
    EXPECT_EQ(state->ContRichiestaFb, 4);
}
