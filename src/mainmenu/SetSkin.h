#pragma once

#include "mainmenu/Part.h"

namespace mainmenu {

// The theme chooser on the settings window's theme list (OggettoSkin): at every start of the
// main screen it applies the stored theme ("CurTe") and fills the list; a pick from the list
// applies the theme, repaints the main screen and stores it.
class SetSkin : public Part {
public:
    explicit SetSkin(MenuMain &menu);

    void started() override;
    // The list's change event.
    void OnChange();
    // Applies `Tema` to the state and the scenes' looks and repaints the main screen when its
    // painter is there; false, changing nothing, for a number outside 0 to 6.
    bool AggiornaTema(int theme);

private:
    MenuMain &menu;
    // While the list is filled its change events are not picks.
    bool flagNonAggiornaTema = false;
};

} // namespace mainmenu
