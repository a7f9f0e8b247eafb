#pragma once

#include "engine/loop/Step.h"

namespace quiz::end {

struct EndContext;
class ReviewRequest;

// Leaving the quiz screen for the quiz menu: the back key and button, the result window's back
// button, the exit after a possible review request, and the exit step itself, which runs once.
class Leaving {
public:
    static constexpr double attesaUscita = 0.5;
    static constexpr double attesaDopoRecensione = 0.6;

    Leaving(EndContext &context, ReviewRequest &review);

    void Back();
    void BackDaEsito();
    // The review request when it is due, then (after it has closed) the exit question, or the
    // exit without it.
    void esciDopoFeedback(bool conConferma);
    // OK on "esci": the exit step, with the closing sound.
    void esciConferma();

    bool inUscita() const { return exiting; }

private:
    engine::Step passoDopoFeedback(bool conConferma);
    // Shows the hourglass and loads the quiz menu 0.5 s later; a second start does nothing.
    void avviaUscita();
    engine::Step passoUscita();

    EndContext &context;
    ReviewRequest &review;
    bool exiting = false;
    bool waitingForReview = false;
};

} // namespace quiz::end
