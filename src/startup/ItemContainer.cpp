/*
 * Parses the configuration document in one forward pass over the XML, from the root through its
 * Items lists to each Item. Unknown elements are skipped at each level below the root, while a bad
 * value or an XML error discards the whole document. The reader's loops end alike at a closing tag
 * and at an error, so hasError has to be asked afterwards.
 */
#include "startup/ItemContainer.h"

#include <QXmlStreamReader>

namespace startup {

namespace {

// Booleans as XML Schema writes them.
std::optional<bool> readBool(const QString &text)
{
    const QString t = text.trimmed();
    if (t == u"true" || t == u"1")
        return true;
    if (t == u"false" || t == u"0")
        return false;
    return std::nullopt;
}

std::optional<int> readInt(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Reads the children of one "Item"; the reader stands on its start element.
bool readItem(QXmlStreamReader &xml, Item &item)
{
    // Attributes are read first, as they are gone once the reader moves to a child.
    item.Name = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == u"MessaggioBlocco") {
            item.MessaggioBlocco = xml.readElementText();
        } else if (name == u"PathDb") {
            item.PathDb = xml.readElementText();
        } else if (name == u"RecLight") {
            const auto value = readBool(xml.readElementText());
            // An empty element is rejected here, while a missing one keeps the default false.
            if (!value)
                return false;
            item.RecLight = *value;
        } else if (name == u"VersioneDb") {
            const auto value = readInt(xml.readElementText());
            if (!value)
                return false;
            item.VersioneDb = *value;
        } else {
            xml.skipCurrentElement(); // further elements are allowed and ignored
        }
    }
    return !xml.hasError();
}

} // namespace

std::optional<ItemContainer> ItemContainer::LoadFromText(const QString &text)
{
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != u"ItemCollection")
        return std::nullopt;

    ItemContainer document;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"Items") {
            // Skipping to the closing tag keeps the loop at this level; otherwise the element's
            // children would be taken for its siblings.
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() != u"Item") {
                xml.skipCurrentElement();
                continue;
            }
            Item item;
            if (!readItem(xml, item))
                return std::nullopt;
            // Several Items lists are joined here in document order.
            document.items.append(item);
        }
    }
    // Everything after the root must still be well-formed (comments, white space).
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return std::nullopt;
    return document;
}

} // namespace startup
