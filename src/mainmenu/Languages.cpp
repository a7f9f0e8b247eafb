#include "mainmenu/Languages.h"

#include "core/Preferences.h"
#include "engine/services/Localisation.h"

namespace mainmenu {

namespace {
const QString italiano = QStringLiteral("Italian");
}

void InitLingue(engine::Localisation &localisation)
{
    const QString scelta = core::Preferenze::getString(core::Pref::Language);
    if (scelta.isEmpty() || !localisation.setLanguage(scelta))
        localisation.setLanguage(italiano);
}

bool scegliLingua(engine::Localisation &localisation, const QString &lingua)
{
    if (!localisation.setLanguage(lingua))
        return false;
    core::Preferenze::setString(core::Pref::Language, lingua);
    return true;
}

} // namespace mainmenu
