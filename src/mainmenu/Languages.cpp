/*
 * Applies the interface language through the localisation service, at start from the stored
 * preference and later from the user's pick.
 */
#include "mainmenu/Languages.h"

#include "core/Preferences.h"
#include "engine/services/Localisation.h"

namespace mainmenu {

namespace {
const QString italian = QStringLiteral("Italian");
}

void InitLingue(engine::Localisation &localisation)
{
    const QString choice = core::Preferenze::getString(core::Pref::Language);
    if (choice.isEmpty() || !localisation.setLanguage(choice))
        localisation.setLanguage(italian);
}

bool chooseLanguage(engine::Localisation &localisation, const QString &language)
{
    if (!localisation.setLanguage(language))
        return false;
    // Stored only after the service has accepted it, so a refused language does not replace the
    // saved one.
    core::Preferenze::setString(core::Pref::Language, language);
    return true;
}

} // namespace mainmenu
