#pragma once

#include "engine/loop/Step.h"
#include "engine/ui/Widget.h"

namespace quiz {

class Global;

// The result window MessageEsito: the offer after the last answer, the result button, the
// hand-in question, the figures of the run, and the window's ways back to the questions.
class ResultWindow {
public:
    static constexpr double attesaOfferta = 0.7;
    static constexpr double attesaChiusura = 0.5;

    explicit ResultWindow(Global &screen);
    void bind();

    // Started by the last answer: after 0.7 s the results are offered.
    void MostraRisultatiQuiz();
    void VaiRisultatoQuizEx();
    void VaiRisultatoQuiz();
    void ControllaErroriCommessi();
    void VisualizzaTutteLeRisposte();
    // "Chiudi", then hidden 0.5 s later.
    void close();

    engine::Widget MessageEsito;

private:
    engine::Step offer();
    engine::Step closing(int opening);
    void showFigures();

    Global &screen;
    int openings = 0;
};

} // namespace quiz
