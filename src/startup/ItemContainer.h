#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace startup {

// One "Item" of the remote configuration document.
struct Item {
    QString Name; // the "name" attribute; not used
    int VersioneDb = 0; // read, never acted on: the document installs no database
    QString PathDb; // idem
    QString MessaggioBlocco; // "" when the element is missing
    bool RecLight = false; // false when the element is missing
};

// The remote configuration document: root "ItemCollection", its list "Items" of "Item".
struct ItemContainer {
    QList<Item> items;

    // Parses a whole document; nothing when it is not well-formed, has another root, or carries
    // a value of the wrong type (an integer or boolean that does not read as one).
    static std::optional<ItemContainer> LoadFromText(const QString &text);
};

} // namespace startup
