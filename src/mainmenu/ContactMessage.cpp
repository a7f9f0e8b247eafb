/*
 * Checks a contact message before it goes and builds its form. Both work on plain strings, without
 * the screen; refusal() stops at the first rule broken, and postForm() does not check again, so
 * callers ask refusal() first.
 */
#include "mainmenu/ContactMessage.h"

namespace mainmenu::contact {

std::optional<QString> refusal(const QString &message, const QString &email)
{
    if (message.isEmpty())
        return texts::enterMessage;
    // Fourteen characters are refused, fifteen pass.
    if (message.size() <= shortestRefused)
        return texts::messageTooShort;
    if (message.trimmed().size() > longestMessage)
        return texts::messageTooLong;
    if (email.trimmed().size() > longestEmail)
        return texts::emailTooLong;
    return std::nullopt;
}

core::FormRequest postForm(const core::Config &config, const QString &message, const QString &email)
{
    return { core::serverAddress(config, core::messagePath),
             { { QStringLiteral("messaggio_da_passare"),
                 QStringLiteral("Sistema Android - ") + message.trimmed() },
               { QStringLiteral("email_da_passare"), email.trimmed() } } };
}

} // namespace mainmenu::contact
