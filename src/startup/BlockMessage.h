#pragma once

#include <QString>

namespace core {
class GlobalGen;
}

namespace startup {

struct Item;

// The block message an item puts in force: its text, or "" (no block) for "sblocco".
QString MessaggioBloccoDi(const Item &item);

// Restores what the last configuration document left in the preferences: the block message,
// the review-request flag and counter. A start without network keeps these values.
void RipristinaDaPreferenze(core::GlobalGen &g);

// Applies a configuration document: from its first item only, the block message and RecLight,
// into the state and the preferences. Returns false, changing nothing, when the text does not
// parse or holds no item.
bool ApplicaDocumento(core::GlobalGen &g, const QString &text);

} // namespace startup
