#pragma once

#include <functional>

namespace quizmenu {

class MenuQuiz;

// The statistics window: how it opens and closes, and the screen opened straight into it
// from the main menu, which goes back there when the window closes. The figures and charts
// it will show plug in through onOpen and onClear.
class StatWindow {
public:
    explicit StatWindow(MenuQuiz &menu);

    void Stat();
    void BackStat();
    // The delayed close; with reset the window is cleared first.
    void ChiudeFinestraStat(bool reset);
    void resetStatInterfaccia();

    std::function<void()> onOpen; // the computation that fills the window (CalcolaStat)
    std::function<void()> onClear; // what resetStatInterfaccia clears

private:
    MenuQuiz &menu;
};

} // namespace quizmenu
