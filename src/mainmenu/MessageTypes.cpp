/*
 * Maps each message type to what OK does, starting with the two types that quit.
 */
#include "mainmenu/MessageTypes.h"

namespace mainmenu {

MessageTypes::MessageTypes()
{
    add(QStringLiteral("uscitaApp"), { OkAction::Box::QuitApp, {} });
    add(QStringLiteral("liberareS"), { OkAction::Box::QuitApp, {} });
}

void MessageTypes::add(const QString &type, OkAction action)
{
    table.insert(type, std::move(action));
}

// The reference points into the table, so a later add() may invalidate it; copy the action before
// running it.
const OkAction &MessageTypes::forType(const QString &type) const
{
    static const OkAction closeOnly;
    const auto found = table.constFind(type);
    return found == table.constEnd() ? closeOnly : *found;
}

} // namespace mainmenu
