#include "mainmenu/MessageTypes.h"

namespace mainmenu {

MessageTypes::MessageTypes()
{
    add(QStringLiteral("uscitaApp"), { OkAction::Box::QuitApp, {} });
    add(QStringLiteral("liberareS"), { OkAction::Box::QuitApp, {} });
}

void MessageTypes::add(const QString &tipo, OkAction action)
{
    table.insert(tipo, std::move(action));
}

const OkAction &MessageTypes::forType(const QString &tipo) const
{
    static const OkAction closeOnly;
    const auto found = table.constFind(tipo);
    return found == table.constEnd() ? closeOnly : *found;
}

} // namespace mainmenu
