/*
 * Gives the end-of-run logic a narrow view of the quiz screen. It keeps only a reference, so the
 * screen must outlive it, and the getters read the screen's current values at each call. The
 * setters write straight into the run's flags and the Timer; the two run flags can be raised here
 * but not lowered.
 */
#include "quiz/EndOfRun.h"

#include "core/GlobalGen.h"
#include "quiz/Global.h"

namespace quiz {

EndOfRun::EndOfRun(Global &screen)
    : screen(screen)
{
}

end::RunCounts EndOfRun::counts() const
{
    const QuizRun &run = screen.run();
    end::RunCounts counts;
    counts.contaRisposte = run.contaRisposte;
    counts.contaRisposteEsatte = run.contaRisposteEsatte;
    counts.contaRisposteCon = run.contaRisposteCon;
    counts.contaRisposteCon2 = run.contaRisposteCon2;
    counts.NrDomandeQuiz = run.NrDomandeQuiz();
    // The points come from the application state, the other figures from the run.
    counts.PuntiQuiz = screen.g().PuntiQuiz;
    counts.InSimulaEsame = run.InSimulaEsame();
    counts.esattiPerMat = run.esattiPerMat;
    counts.fattiPerMat = run.fattiPerMat;
    return counts;
}

QString EndOfRun::batteryId() const
{
    return screen.Last_Id_Concorso();
}

end::QuestionOnScreen EndOfRun::question() const
{
    const QuizRun &run = screen.run();
    // Filled by position, so the order must follow the fields of QuestionOnScreen.
    return { run.RecordId, run.RecordConcorso, run.RecordMateria };
}

bool EndOfRun::TempoScaduto() const
{
    return screen.run().TempoScaduto;
}

bool EndOfRun::MostaUnaVolta() const
{
    return screen.run().MostaUnaVolta;
}

bool EndOfRun::consegnareComunque() const
{
    return screen.run().consegnareComunque;
}

void EndOfRun::setConsegnareComunque()
{
    screen.run().consegnareComunque = true;
}

bool EndOfRun::NonChiederePiu() const
{
    return screen.run().NonChiederePiu;
}

void EndOfRun::setNonChiederePiu()
{
    screen.run().NonChiederePiu = true;
}

bool EndOfRun::countdownEnabled() const
{
    return screen.Timer.Enable;
}

void EndOfRun::setCountdownEnabled(bool enabled)
{
    screen.Timer.Enable = enabled;
}

void EndOfRun::setCountdownPaused(bool paused)
{
    screen.Timer.Pause = paused;
}

QString EndOfRun::tempoImpiegato() const
{
    // The quiz:: prefix is needed because this method hides the free function of the same name. A
    // label that is not in M:S form gives "-:--".
    return quiz::tempoImpiegato(screen.find(QStringLiteral("LblTimer")).text(),
                                examMinutes(screen.g().TempoQuiz));
}

} // namespace quiz
