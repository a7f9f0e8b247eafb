#pragma once

#include <QString>

namespace core {
class GlobalGen;
}

namespace mainmenu {

// The theme table: sets Tema and the painters' values of the state for a theme number.
// False, changing nothing, for a number outside 0 to 6.
bool ApplicaTema(core::GlobalGen &g, int tema);
// The name the theme list shows for a theme number ("Leather Asphalt"); "" outside 0 to 6.
QString nomeTema(int tema);

// The pictures of the big buttons for the state's values: the outer one for StileBottoni,
// the inner one for StileInternoBottoni; "" for none.
QString immagineEsterna(int stileBottoni);
QString immagineInterna(int stileInternoBottoni, int stileBottoni);

} // namespace mainmenu
