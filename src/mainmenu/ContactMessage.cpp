#include "mainmenu/ContactMessage.h"

namespace mainmenu::contatto {

std::optional<QString> rifiuto(const QString &messaggio, const QString &email)
{
    if (messaggio.isEmpty())
        return termini::inserireMessaggio;
    if (messaggio.size() <= piuCortoRifiutato)
        return termini::messaggioBreve;
    if (messaggio.trimmed().size() > messaggioMassimo)
        return termini::messaggioLungo;
    if (email.trimmed().size() > emailMassima)
        return termini::emailLunga;
    return std::nullopt;
}

core::FormRequest modulo(const core::Config &config, const QString &messaggio, const QString &email)
{
    return { core::serverAddress(config, core::messagePath),
             { { QStringLiteral("messaggio_da_passare"),
                 QStringLiteral("Sistema Android - ") + messaggio.trimmed() },
               { QStringLiteral("email_da_passare"), email.trimmed() } } };
}

} // namespace mainmenu::contatto
