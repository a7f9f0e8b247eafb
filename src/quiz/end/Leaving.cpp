/*
 * Takes the user from the quiz screen to the quiz menu. The public operations either ask first
 * through the message box or go to avviaUscita(), which sets exiting and starts the delayed load;
 * exiting then turns away further requests.
 */
#include "quiz/end/Leaving.h"

#include "engine/loop/Component.h"
#include "engine/loop/Waits.h"
#include "quiz/end/EndContext.h"
#include "quiz/end/ReviewRequest.h"
#include "quiz/end/Texts.h"

namespace quiz::end {

namespace {
const QString tipoEsci = QStringLiteral("esci");
}

Leaving::Leaving(EndContext &context, ReviewRequest &review)
    : context(context)
    , review(review)
{
}

void Leaving::Back()
{
    if (exiting)
        return;
    const RunCounts counts = context.run.counts();
    if (context.run.TempoScaduto()) {
        context.screen.suona(Suono::ChiudeScena);
        avviaUscita();
    } else if (counts.contaRisposte >= counts.NrDomandeQuiz) {
        esciDopoFeedback(true);
    } else {
        context.box.Message2button(texts::tornareAlMenu, tipoEsci);
    }
}

void Leaving::BackDaEsito()
{
    if (exiting)
        return;
    context.screen.suona(Suono::ChiudeScena);
    avviaUscita();
}

void Leaving::esciConferma()
{
    if (exiting)
        return;
    context.screen.suona(Suono::ChiudeScena);
    // The box stays until the screen changes; its OK takes no second tap.
    context.screen.okAbilitato(false);
    avviaUscita();
}

void Leaving::esciDopoFeedback(bool conConferma)
{
    if (exiting || waitingForReview)
        return;
    context.owner.start(passoDopoFeedback(conConferma));
}

engine::Step Leaving::passoDopoFeedback(bool conConferma)
{
    if (review.RichiestaFeedback()) {
        waitingForReview = true;
        // RichiestaFeedback() has already opened the box, so this cannot end too early. aperto()
        // stays true through the closing animation, so the exit question comes only once the
        // request is gone.
        co_await engine::waitUntil([this] { return !context.box.aperto(); });
        co_await engine::waitSeconds(attesaDopoRecensione);
        waitingForReview = false;
    }
    if (conConferma) {
        context.box.Message2button(texts::vuoiTornareAlMenu, tipoEsci);
        context.screen.suona(Suono::ApreFinestra);
    } else {
        avviaUscita();
    }
}

void Leaving::avviaUscita()
{
    if (exiting)
        return;
    // Set before the step starts, so a second tap during the 0.5 s wait cannot load the menu
    // twice.
    exiting = true;
    context.owner.start(passoUscita());
}

engine::Step Leaving::passoUscita()
{
    context.screen.clessidra(true);
    co_await engine::waitSeconds(attesaUscita);
    context.screen.caricaMenuQuiz();
}

} // namespace quiz::end
