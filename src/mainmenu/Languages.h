#pragma once

#include <QString>

namespace engine {
class Localisation;
}

namespace mainmenu {

// The interface language of a start: the one chosen in the settings and stored, when the
// localisation service knows it; Italian otherwise (nothing stored yet, or a language no
// longer offered).
void InitLingue(engine::Localisation &localisation);

// Applies and stores the language picked in the list; false, changing nothing, for one the
// service does not know.
bool chooseLanguage(engine::Localisation &localisation, const QString &language);

} // namespace mainmenu
