#pragma once

#include "engine/loop/Step.h"

namespace quiz {

class Global;

// Leaving the quiz screen for the quiz menu: the back key and back button, the result window's
// ways out, the exit after a possible review request, and the exit step.
class Leaving {
public:
    static constexpr double attesaUscita = 0.5;
    static constexpr double attesaDopoRichiesta = 0.6;

    explicit Leaving(Global &screen);

    void Back();
    void BackDaEsito();
    void AvviaNuovaScheda();
    // Shows the hourglass and loads the quiz menu 0.5 s later (once, however often asked).
    void exitStep();

private:
    engine::Step esciDopoFeedback(bool conConferma);
    engine::Step exit();

    Global &screen;
    bool leaving = false;
};

} // namespace quiz
