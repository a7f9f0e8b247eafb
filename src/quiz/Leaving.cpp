/*
 * Decides how the quiz screen is left: at once when time has run out, after a possible review
 * request when the questions are all answered, and otherwise by asking in the message box. Direct
 * exits meet in exitStep(), which starts the delayed leave.
 */
#include "quiz/Leaving.h"

#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "quiz/Global.h"
#include "quiz/Texts.h"

namespace quiz {

Leaving::Leaving(Global &screen)
    : screen(screen)
{
}

void Leaving::Back()
{
    QuizRun &run = screen.run();
    if (run.TempoScaduto) {
        screen.suona(screen.g().SuonoChiudeScena);
        exitStep();
        return;
    }
    // With 40 questions, 40 answers take the feedback path, while 39 still ask first.
    if (run.contaRisposte >= run.NrDomandeQuiz()) {
        screen.start(esciDopoFeedback(true));
        return;
    }
    QuizMessageBox &box = screen.messageBox();
    box.TipoMsgBox = QStringLiteral("esci");
    box.Message2button(texts::tornareAlMenu);
}

void Leaving::BackDaEsito()
{
    screen.suona(screen.g().SuonoChiudeScena);
    exitStep();
}

void Leaving::AvviaNuovaScheda()
{
    screen.start(esciDopoFeedback(false));
}

engine::Step Leaving::esciDopoFeedback(bool conConferma)
{
    QuizMessageBox &box = screen.messageBox();
    if (box.RichiestaFeedback()) {
        // The confirmation below uses the same box, so the request has to be closed before it is
        // filled again.
        co_await engine::waitUntil([&box] { return !box.isOpen(); });
        co_await engine::waitSeconds(attesaDopoRichiesta);
    }
    if (conConferma) {
        box.TipoMsgBox = QStringLiteral("esci");
        box.Message2button(texts::vuoiTornareAlMenu);
        screen.suona(screen.g().SuonoApreFinestra);
    } else {
        exitStep();
    }
}

void Leaving::exitStep()
{
    if (leaving)
        return;
    // Set before the step starts and not reset here, so further requests during the wait add no
    // second exit.
    leaving = true;
    screen.start(exit());
}

engine::Step Leaving::exit()
{
    screen.find(QStringLiteral("Clessidra")).setActive(true);
    co_await engine::waitSeconds(attesaUscita);
    screen.leave();
}

} // namespace quiz
