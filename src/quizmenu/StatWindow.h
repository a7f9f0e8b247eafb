#pragma once

#include "quizmenu/StatFill.h"
#include "quizmenu/StatReset.h"

namespace quizmenu {

class MenuQuiz;

// The statistics window: how it opens (and fills) and closes, the way to the per-subject
// figures, and the screen opened straight into it from the main menu, which goes back there
// when the window closes.
class StatWindow {
public:
    explicit StatWindow(MenuQuiz &menu);
    void bind();

    void Stat();
    void BackStat();
    // The delayed close; with reset the window is cleared first.
    void ChiudeFinestraStat(bool reset);
    void resetStatInterfaccia();
    void StatDettaglio();

    StatFill &fill() { return filling; }
    StatReset &reset() { return resetting; }

private:
    MenuQuiz &menu;
    StatFill filling;
    StatReset resetting;
};

} // namespace quizmenu
