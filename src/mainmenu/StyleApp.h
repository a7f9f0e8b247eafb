#pragma once

#include "mainmenu/Part.h"

namespace mainmenu {

// The main screen's painter: the four big buttons and the two backgrounds, from the theme
// values of the state. It paints at the start of the screen and whenever the theme chooser
// calls its action "AggiornaTema".
class StyleApp : public Part {
public:
    explicit StyleApp(MenuMain &menu);

    void started() override;
    void AggiornaTema();

private:
    MenuMain &menu;
};

} // namespace mainmenu
