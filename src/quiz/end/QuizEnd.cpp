/*
 * Joins the parts that end a quiz around one EndContext and decides what OK does in the message
 * box. Whoever opens a box gives it a type; MessaggioOk() reads that type back and calls the
 * result, the exit or the store page. An accepted results offer takes a detour: flagApriQuiz is
 * set, the box closes, and the box's dopoChiusura callback opens the result.
 */
#include "quiz/end/QuizEnd.h"

#include "engine/services/Browser.h"
#include "quiz/end/Numbers.h"
#include "quiz/end/Texts.h"

namespace quiz::end {

QuizEnd::QuizEnd(engine::Component &owner, RunAccess &run, EndScreen &screen, EndServices services)
    : context(owner, run, screen, std::move(services))
    , review(context)
    , result(context)
    , report(context)
    , leaving(context, review)
{
    // The callback holds this, so the object must stay where it was built. The flag is cleared
    // before the result opens, because the result may open a box whose own close step runs this
    // callback again.
    context.box.dopoChiusura = [this] {
        if (flagApriQuiz) {
            flagApriQuiz = false;
            result.VaiRisultatoQuiz();
        }
    };
}

void QuizEnd::MessaggioOk()
{
    // Leaving: the box stays as it is until the screen changes.
    if (leaving.inUscita())
        return;
    QuizMessageBox &box = context.box;
    // A copy, since chiudi() clears the box's type.
    const QString tipo = box.TipoMsgBox();
    if (tipo == QLatin1String("quiz")) {
        // Without this flag VaiRisultatoQuiz() would find the exam still unfinished and ask the
        // same question again.
        context.run.setConsegnareComunque();
        // Closed first, so a box the result opens (the time ran out meanwhile) stays.
        box.chiudi();
        result.VaiRisultatoQuiz();
    } else if (tipo == QLatin1String("VaiRisultatoQuiz")) {
        // Remembered in the run, so the result button skips the question from now on.
        context.run.setNonChiederePiu();
        box.chiudi();
        result.VaiRisultatoQuiz();
    } else if (tipo == QLatin1String("esci")) {
        box.setTipoMsgBox(QString());
        leaving.esciConferma();
    } else if (tipo == QLatin1String("mostraquiz")) {
        // Adds 10 to the review counter. The result is not opened here but by dopoChiusura, 0.4 s
        // later, when the box has gone.
        review.offertaAccettata();
        flagApriQuiz = true;
        box.chiudi();
        context.screen.suona(Suono::ChiudeFinestra);
    } else if (tipo == QLatin1String("feedback")) {
        context.services.browser.open(context.services.config.LinkAndroid);
        box.chiudi();
    } else {
        // Plain messages, help texts and "temposcaduto" need nothing beyond closing.
        box.chiudi();
    }
}

// The strings are the names the buttons refer to, so renaming one here breaks its button. The
// functions hold this and must not be called after the object is gone.
QList<QuizEnd::Action> QuizEnd::actions()
{
    return {
        { QStringLiteral("MessaggioOk"), [this] { MessaggioOk(); } },
        { QStringLiteral("MessaggioAnnulla"), [this] { MessaggioAnnulla(); } },
        { QStringLiteral("VaiRisultatoQuizEx"), [this] { VaiRisultatoQuizEx(); } },
        { QStringLiteral("BackDaEsito"), [this] { BackDaEsito(); } },
        { QStringLiteral("ApreMessaggiError"), [this] { ApreMessaggiError(); } },
        { QStringLiteral("InviaMessaggioErrore"), [this] { InviaMessaggioErrore(); } },
        { QStringLiteral("BackDaError"), [this] { BackDaError(); } },
        { QStringLiteral("Help_Punti"), [this] { Help_Punti(); } },
        { QStringLiteral("Help_Tempo"), [this] { Help_Tempo(); } },
        { QStringLiteral("Help_QuizSvolti"), [this] { Help_QuizSvolti(); } },
        { QStringLiteral("Help_QuizSvolti_P"), [this] { Help_QuizSvolti_P(); } },
        { QStringLiteral("Help_QuizEsatti_P"), [this] { Help_QuizEsatti_P(); } },
        { QStringLiteral("Help_QuizErrati_P"), [this] { Help_QuizErrati_P(); } },
        { QStringLiteral("Help_QuizEsatti"), [this] { Help_QuizEsatti(); } },
        { QStringLiteral("Help_QuizConfermati"), [this] { Help_QuizConfermati(); } },
        { QStringLiteral("Help_QuizRiConfermati"), [this] { Help_QuizRiConfermati(); } },
        { QStringLiteral("Help_QuizErrati"), [this] { Help_QuizErrati(); } },
    };
}

// Declining runs none of the actions tied to the type and leaves the run's flags as they were.
void QuizEnd::MessaggioAnnulla()
{
    context.box.chiudi();
    context.screen.suona(Suono::ChiudeFinestra);
}

void QuizEnd::Help_Punti()
{
    // Read at each tap, so the text carries the run's current points: 0.1f appears as "0,1".
    Message1button(texts::helpPunti(testoNumero(context.run.counts().PuntiQuiz)), false);
}
void QuizEnd::Help_Tempo()
{
    // This and the other help texts open with an empty type and no sound, so OK simply closes
    // them.
    Message1button(texts::helpTempo, false);
}
void QuizEnd::Help_QuizSvolti()
{
    Message1button(texts::helpQuizSvolti, false);
}
void QuizEnd::Help_QuizSvolti_P()
{
    Message1button(texts::helpQuizSvoltiP, false);
}
void QuizEnd::Help_QuizEsatti_P()
{
    Message1button(texts::helpQuizEsattiP, false);
}
void QuizEnd::Help_QuizErrati_P()
{
    Message1button(texts::helpQuizErratiP, false);
}
void QuizEnd::Help_QuizEsatti()
{
    Message1button(texts::helpQuizEsatti, false);
}
void QuizEnd::Help_QuizConfermati()
{
    Message1button(texts::helpQuizConfermati, false);
}
void QuizEnd::Help_QuizRiConfermati()
{
    Message1button(texts::helpQuizRiConfermati, false);
}
void QuizEnd::Help_QuizErrati()
{
    Message1button(texts::helpQuizErrati, false);
}

} // namespace quiz::end
