/*
 * Decides what the user gets on asking for the result: a question, a message or the figures.
 * VaiRisultatoQuizEx() puts the practice questions in front of VaiRisultatoQuiz(), which checks an
 * exam for missing answers and for time before it calls calcola() and shows the window. The
 * countdown's enabled flag also tells whether an exam has still to be stored, and resultGeneration
 * keeps a late close step from hiding a window shown again.
 */
#include "quiz/end/ResultFlow.h"

#include "core/Database.h"
#include "core/Preferences.h"
#include "engine/loop/Component.h"
#include "engine/loop/Waits.h"
#include "engine/services/Device.h"
#include "engine/services/Localisation.h"
#include "quiz/end/ClosingSentences.h"
#include "quiz/end/EndContext.h"
#include "quiz/end/EndLog.h"
#include "quiz/end/ExamRecord.h"
#include "quiz/end/Texts.h"

namespace quiz::end {

ResultFlow::ResultFlow(EndContext &context)
    : context(context)
{
}

engine::Step ResultFlow::MostraRisultatiQuiz()
{
    co_await engine::waitSeconds(attesaOfferta);
    // Holds an exam's countdown while the offer is on screen; in practice the same call passes
    // false.
    context.run.setCountdownPaused(context.run.counts().InSimulaEsame);
    context.box.Message2button(texts::vediRisultati, QStringLiteral("mostraquiz"));
}

void ResultFlow::VaiRisultatoQuizEx()
{
    const RunCounts counts = context.run.counts();
    // An exam goes straight on even with no answers, since VaiRisultatoQuiz() has its own hand-in
    // question.
    if (counts.InSimulaEsame || context.run.NonChiederePiu() || context.run.MostaUnaVolta()) {
        VaiRisultatoQuiz();
    } else if (counts.contaRisposte == 0) {
        context.box.Message1button(texts::nessunQuiz, true);
    } else {
        context.box.Message2button(texts::vediRisultatiPratica, QStringLiteral("VaiRisultatoQuiz"),
                                   BoxPicture::Punti);
    }
}

void ResultFlow::VaiRisultatoQuiz()
{
    RunAccess &run = context.run;
    const RunCounts counts = run.counts();
    const bool esame = counts.InSimulaEsame;
    if (counts.contaRisposte == counts.NrDomandeQuiz)
        context.screen.mostraPuoiContinuare(false);

    // With 37 of 40 answered the box asks about 3 missing answers. OK on type "quiz" sets
    // consegnareComunque and calls this method again, which then gets past this test.
    if (esame && counts.contaRisposte < counts.NrDomandeQuiz && !run.TempoScaduto()
        && !run.consegnareComunque()) {
        context.box.Message2button(
            texts::consegnaComunque(counts.NrDomandeQuiz - counts.contaRisposte),
            QStringLiteral("quiz"));
        return;
    }
    // Expired time wins over a hand-in already confirmed: the message shows and no figures are
    // computed.
    if (esame && run.TempoScaduto()) {
        context.box.apri(QStringLiteral("temposcaduto"),
                         BoxLook { context.services.localisation.translate(texts::tempoScaduto) },
                         Suono::ApreFinestra);
        return;
    }

    // An exam's figures are computed once: its countdown stops with them.
    bool fatto = true;
    // Practice computes its figures at each opening. An exam does so only while its countdown is
    // enabled, and that stays enabled after a failed store, so the next opening tries again.
    if (run.countdownEnabled() || !esame)
        fatto = calcola(counts);
    if (fatto)
        run.setCountdownEnabled(false);
    // Raised before showing, so a close step still waiting finds another number and does not hide
    // the window.
    ++resultGeneration;
    context.screen.mostraEsito();
}

bool ResultFlow::calcola(const RunCounts &counts)
{
    RunAccess &run = context.run;
    const bool esame = counts.InSimulaEsame;
    const QString tempo = run.tempoImpiegato();
    bool stored = true;
    if (esame) {
        // The row first: the counters grow only for a simulation that was stored.
        try {
            registraEsame(run.batteryId(), rigaEsame(counts, tempo, context.services.device.now()));
            contaSimulazione(run.batteryId());
        } catch (const core::DbError &error) {
            stored = false;
            qCWarning(lcQuizEnd).noquote() << "the exam result was not stored:" << error.message();
            // Held, so the time cannot run out before the next opening stores it.
            run.setCountdownPaused(true);
        }
    }
    best.conta(counts.NrDomandeQuiz, counts.contaRisposteEsatte);
    context.screen.figureEsito(figure(counts), tempo, fraseConclusiva(context.services.random),
                               esame);
    if (esame)
        context.screen.suona(Suono::QuizSuperato);
    return stored;
}

void ResultFlow::contaSimulazione(const QString &batteryId)
{
    using core::Preferenze;
    // The second counter is tried only if the first was written. A failure is just logged: the
    // exam's row stays stored and calcola() still reports success.
    const bool written
        = Preferenze::setInt(core::Pref::SimulazioniEseguite,
                             Preferenze::getInt(core::Pref::SimulazioniEseguite, batteryId) + 1,
                             batteryId)
        && Preferenze::setInt(core::Pref::SchedeEsame,
                              Preferenze::getInt(core::Pref::SchedeEsame, batteryId) + 1,
                              batteryId);
    if (!written)
        qCWarning(lcQuizEnd) << "the battery's simulation counters could not be stored";
}

void ResultFlow::chiudiEsito()
{
    context.screen.chiudiEsito();
    context.owner.start(passoChiusuraEsito(resultGeneration));
}

engine::Step ResultFlow::passoChiusuraEsito(int generazione)
{
    co_await engine::waitSeconds(attesaChiusuraEsito);
    // Shown again meanwhile: it stays.
    if (generazione == resultGeneration)
        context.screen.nascondiEsito();
}

} // namespace quiz::end
