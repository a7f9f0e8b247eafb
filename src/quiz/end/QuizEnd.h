#pragma once

#include "quiz/end/EndContext.h"
#include "quiz/end/ErrorReportWindow.h"
#include "quiz/end/Leaving.h"
#include "quiz/end/ResultFlow.h"
#include "quiz/end/ReviewRequest.h"

#include <QList>
#include <functional>
#include <utility>

// The end of the quiz screen: the result, the error report, the message box with what its OK
// does by message type, the review request, the help texts of the result window and the exit.
// The quiz screen's controller owns one and binds its buttons to these operations.
namespace quiz::end {

class QuizEnd {
public:
    QuizEnd(engine::Component &owner, RunAccess &run, EndScreen &screen, EndServices services);

    // The message box.
    void Message1button(const QString &t, bool errore) { context.box.Message1button(t, errore); }
    void Message2button(const QString &t, const QString &tipo)
    {
        context.box.Message2button(t, tipo);
    }
    void MessaggioOk();
    void MessaggioAnnulla();
    bool RichiestaFeedback() { return review.RichiestaFeedback(); }
    const QString &TipoMsgBox() const { return context.box.TipoMsgBox(); }
    const QuizMessageBox &box() const { return context.box; }

    // The result.
    engine::Step MostraRisultatiQuiz() { return result.MostraRisultatiQuiz(); }
    void VaiRisultatoQuizEx() { result.VaiRisultatoQuizEx(); }
    void VaiRisultatoQuiz() { result.VaiRisultatoQuiz(); }
    void chiudiEsito() { result.chiudiEsito(); }

    // The error report.
    void ApreMessaggiError() { report.ApreMessaggiError(); }
    void InviaMessaggioErrore() { report.InviaMessaggioErrore(); }
    void BackDaError() { report.BackDaError(); }
    bool segnalazioneInViaggio() const { return report.inViaggio(); }

    // Leaving.
    void Back() { leaving.Back(); }
    void BackDaEsito() { leaving.BackDaEsito(); }
    void esciDopoFeedback(bool conConferma) { leaving.esciDopoFeedback(conConferma); }
    bool inUscita() const { return leaving.inUscita(); }

    // The help texts of the result window.
    void Help_Punti();
    void Help_Tempo();
    void Help_QuizSvolti();
    void Help_QuizSvolti_P();
    void Help_QuizEsatti_P();
    void Help_QuizErrati_P();
    void Help_QuizEsatti();
    void Help_QuizConfermati();
    void Help_QuizRiConfermati();
    void Help_QuizErrati();

    // The operations that the end's buttons name, for the controller to register.
    using Action = std::pair<QString, std::function<void()>>;
    QList<Action> actions();

    // The result to open once the message box has closed (the accepted results offer).
    bool flagApriQuiz = false;

private:
    EndContext context;
    ReviewRequest review;
    ResultFlow result;
    ErrorReportWindow report;
    Leaving leaving;
};

} // namespace quiz::end
