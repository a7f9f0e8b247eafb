#pragma once

#include "engine/loop/Step.h"

namespace quiz {

class Global;

// The error-report window MessageError: opened for the question on screen and closed.
class ErrorReport {
public:
    static constexpr double attesaChiusura = 0.5;

    explicit ErrorReport(Global &screen);

    void ApreMessaggiError();
    void BackDaError();

private:
    engine::Step closing(int opening);

    Global &screen;
    int openings = 0;
};

} // namespace quiz
