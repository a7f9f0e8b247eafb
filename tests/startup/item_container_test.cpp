/*
 * Checks the parser that turns configuration XML into a list of items. The result of LoadFromText
 * tests false when the text is unreadable; otherwise it holds the items in document order,
 * possibly none. Each test therefore asserts the result before it looks inside.
 */
#include "startup/ItemContainer.h"

#include <gtest/gtest.h>

using startup::ItemContainer;

namespace {
// The line breaks and indentation around the items mean that the parser also has to pass over
// whitespace between elements. An empty argument still gives a valid document.
QString document(const QString &items)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                          "<ItemCollection>\n  <Items>\n")
        + items + QStringLiteral("  </Items>\n</ItemCollection>\n");
}
} // namespace

TEST(ItemContainer, ReadsEveryFieldOfAnItem)
{
    // The unknown element Altro, with a child of its own, must be skipped whole without failing
    // the parse. The accented letters and the euro sign must come through unchanged.
    const auto parsed = ItemContainer::LoadFromText(
        document(QStringLiteral("<Item name=\"conf\"><VersioneDb>7</VersioneDb>"
                                "<PathDb>https://example.org/db.zip</PathDb>"
                                "<MessaggioBlocco>Servizio sospeso: àèìòù €</MessaggioBlocco>"
                                "<RecLight>true</RecLight><Altro><x/></Altro></Item>")));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->items.size(), 1);
    const auto &item = parsed->items.first();
    EXPECT_EQ(item.Name, u"conf");
    EXPECT_EQ(item.VersioneDb, 7);
    EXPECT_EQ(item.PathDb, u"https://example.org/db.zip");
    EXPECT_EQ(item.MessaggioBlocco, QStringLiteral("Servizio sospeso: àèìòù €"));
    EXPECT_TRUE(item.RecLight);
}

TEST(ItemContainer, MissingElementsTakeTheirDefaults)
{
    // The first item lacks the message and the second has it self-closed: both read as an empty
    // string. A missing number reads as 0.
    const auto parsed = ItemContainer::LoadFromText(
        document(QStringLiteral("<Item name=\"a\"><VersioneDb>2</VersioneDb></Item>"
                                "<Item><MessaggioBlocco/></Item>")));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->items.size(), 2);
    EXPECT_EQ(parsed->items[0].MessaggioBlocco, QString());
    EXPECT_FALSE(parsed->items[0].RecLight);
    EXPECT_EQ(parsed->items[1].MessaggioBlocco, QString());
    EXPECT_EQ(parsed->items[1].VersioneDb, 0);
}

TEST(ItemContainer, KeepsItemsInDocumentOrder)
{
    // Order matters because only the first item of a document is applied to the state.
    const auto parsed = ItemContainer::LoadFromText(
        document(QStringLiteral("<Item><MessaggioBlocco>primo</MessaggioBlocco></Item>"
                                "<Item><MessaggioBlocco>secondo</MessaggioBlocco></Item>")));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->items.size(), 2);
    EXPECT_EQ(parsed->items[0].MessaggioBlocco, u"primo");
    EXPECT_EQ(parsed->items[1].MessaggioBlocco, u"secondo");
}

TEST(ItemContainer, ADocumentWithoutItemsParsesEmpty)
{
    // A missing list and an empty one both succeed with zero items, which callers can tell apart
    // from a failure.
    for (const QString &text : { QStringLiteral("<ItemCollection/>"),
                                 QStringLiteral("<ItemCollection><Items/></ItemCollection>") }) {
        const auto parsed = ItemContainer::LoadFromText(text);
        ASSERT_TRUE(parsed) << text.toStdString();
        EXPECT_TRUE(parsed->items.isEmpty());
    }
}

TEST(ItemContainer, UnreadableDocumentsFail)
{
    // A well-formed page with another root fails, so an HTML error page is not taken for an empty
    // configuration. A bad value such as "maybe" or "seven" fails the whole document instead of
    // falling back to the default that a missing element gets. A second root after the first is
    // refused too.
    const QString cases[] = {
        QString(),
        QStringLiteral("not xml at all"),
        QStringLiteral("<html><body>404</body></html>"),
        // cut off in the middle, as a dropped connection leaves it
        QStringLiteral("<ItemCollection><Items><Item><MessaggioBlocco>stop"),
        document(QStringLiteral("<Item><RecLight>maybe</RecLight></Item>")),
        document(QStringLiteral("<Item><VersioneDb>seven</VersioneDb></Item>")),
        document(QStringLiteral("<Item><MessaggioBlocco>a</Messaggio></Item>")),
        document(QString()) + QStringLiteral("<trailing/>"),
    };
    for (const QString &text : cases)
        EXPECT_FALSE(ItemContainer::LoadFromText(text)) << text.toStdString();
}
