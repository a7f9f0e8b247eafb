/*
 * Drives the error report window from opening to sending and closing. Sending checks the
 * description, freezes the report text and starts a step that waits for the server, then tells the
 * outcome in the shared message box. The sending flag admits one report at a time, and the
 * generation number ties a delayed close to the opening it belongs to.
 */
#include "quiz/end/ErrorReportWindow.h"

#include "engine/loop/Component.h"
#include "engine/loop/ScopedSwitch.h"
#include "engine/loop/Waits.h"
#include "engine/services/Localisation.h"
#include "engine/services/Network.h"
#include "quiz/end/EndContext.h"
#include "quiz/end/EndLog.h"
#include "quiz/end/ErrorReport.h"
#include "quiz/end/Texts.h"

namespace quiz::end {

ErrorReportWindow::ErrorReportWindow(EndContext &context)
    : context(context)
{
}

void ErrorReportWindow::ApreMessaggiError()
{
    // A new number makes any close still waiting from an earlier opening out of date.
    ++generation;
    context.screen.suona(Suono::ApreFinestra);
    const QuestionOnScreen question = context.run.question();
    context.screen.mostraSegnalazione(
        etichetteSegnalazione(context.run.batteryId(), question.RecordConcorso,
                              question.RecordMateria, question.RecordId));
}

void ErrorReportWindow::InviaMessaggioErrore()
{
    if (sending)
        return;
    const QString descrizione = context.screen.descrizione();
    if (const auto rifiuto = rifiutoDescrizione(descrizione)) {
        context.box.Message1button(*rifiuto, true);
        return;
    }
    // Raised before the step starts, so a second press is turned away at once; the step's own
    // switch lowers it again.
    sending = true;
    context.owner.start(
        invio(testoSegnalazione(versioneApplicazione(), context.run.question().RecordId,
                                context.screen.difetti(), descrizione)));
}

// Takes the text by value because the step outlives the call that started it and must own what it
// uses across the wait.
engine::Step ErrorReportWindow::invio(QString testo)
{
    // Cleared however the step ends, also when the screen goes while the report is on its way.
    const engine::ScopedSwitch busy(sending);
    context.screen.clessidra(true);
    const core::FormRequest form = moduloSegnalazione(context.services.config, testo);
    const engine::Request reply
        = context.services.network.postForm(form.address, form.fields, form.limits);
    co_await reply;

    // Only an accepted report empties the description; after a failure the typed text stays for
    // another try.
    const bool accepted = core::answeredOk(reply);
    if (!accepted)
        qCInfo(lcQuizEnd).noquote() << QStringLiteral("ERRORE WWWForm: ")
                + (reply.failed() ? reply.error() : QStringLiteral("the answer was not OK"));
    else
        context.screen.svuotaDescrizione();
    const engine::Localisation &language = context.services.localisation;
    context.screen.clessidra(false);
    context.box.apri(QString(),
                     BoxLook { language.translate(accepted ? texts::segnalazioneInviata
                                                           : texts::messaggioNonInviato) },
                     accepted ? Suono::OK : Suono::Errore);
}

void ErrorReportWindow::BackDaError()
{
    context.screen.suona(Suono::ChiudeScena);
    context.screen.chiudiSegnalazione();
    context.owner.start(passoChiusura(generation));
}

engine::Step ErrorReportWindow::passoChiusura(int generazione)
{
    co_await engine::waitSeconds(attesaChiusura);
    // Closed at generation 1 and reopened within 0.5 s, the window is at 2, so the old step leaves
    // it visible.
    if (generazione == generation)
        context.screen.nascondiSegnalazione();
}

} // namespace quiz::end
