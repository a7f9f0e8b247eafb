/*
 * Decides when the results of a run may be seen, fills in the result window and leads back from it
 * to the questions. VaiRisultatoQuizEx may ask first in practice, while VaiRisultatoQuiz makes the
 * exam's own checks and opens the window. When one of them asks whether to go on, the message
 * box's OK sets a flag in the run and calls VaiRisultatoQuiz again, which then gets past the
 * question. The window closes in two steps, like the message box, with openings telling the
 * closing step whether it was opened again.
 */
#include "quiz/ResultWindow.h"

#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "quiz/Figures.h"
#include "quiz/Global.h"
#include "quiz/Texts.h"

namespace quiz {

namespace {
const QColor verdePunti = QColor::fromRgbF(0.40784314f, 0.72156864f, 0.16470589f, 1);
}

ResultWindow::ResultWindow(Global &screen)
    : screen(screen)
{
}

void ResultWindow::bind()
{
    MessageEsito = screen.find(QStringLiteral("MessageEsito"));
}

void ResultWindow::MostraRisultatiQuiz()
{
    screen.start(offer());
}

engine::Step ResultWindow::offer()
{
    co_await engine::waitSeconds(attesaOfferta);
    QuizMessageBox &box = screen.messageBox();
    box.ImmagineMsgBox.setActive(false);
    box.ImmagineMsgBox5s.setActive(false);
    // This type makes the box's OK open the results after the box has closed.
    box.TipoMsgBox = QStringLiteral("mostraquiz");
    // An exam's clock stands still while the offer is open; in practice this sets Pause to false,
    // so the clock is not held.
    screen.Timer.Pause = screen.run().InSimulaEsame();
    box.Message2button(texts::vediRisultati);
}

void ResultWindow::VaiRisultatoQuizEx()
{
    QuizRun &run = screen.run();
    // An exam has its own checks in VaiRisultatoQuiz, and a practice run that has already asked or
    // offered is not asked again.
    if (run.InSimulaEsame() || run.NonChiederePiu || run.MostaUnaVolta) {
        VaiRisultatoQuiz();
        return;
    }
    QuizMessageBox &box = screen.messageBox();
    if (run.contaRisposte == 0) {
        box.Message1button(texts::nessunQuiz, true);
        return;
    }
    box.TipoMsgBox = QStringLiteral("VaiRisultatoQuiz");
    box.Message2button(texts::vediRisultatiPratica);
    box.ImmagineMsgBox.setSpriteName(QStringLiteral("punti"));
    box.ImmagineMsgBox.setColor(verdePunti);
}

void ResultWindow::VaiRisultatoQuiz()
{
    QuizRun &run = screen.run();
    QuizMessageBox &box = screen.messageBox();
    const int n = run.NrDomandeQuiz();
    if (run.contaRisposte == n)
        screen.find(QStringLiteral("testoPuoiContinuare")).setActive(false);
    // With 40 questions and 33 answers the message names 7 as missing. OK sets consegnareComunque,
    // so the next call passes this test.
    if (run.InSimulaEsame() && run.contaRisposte < n && !run.TempoScaduto
        && !run.consegnareComunque) {
        box.TipoMsgBox = QStringLiteral("quiz");
        box.Message2button(texts::nonTerminata1 + QString::number(n - run.contaRisposte)
                           + texts::nonTerminata2);
        return;
    }
    if (run.InSimulaEsame() && run.TempoScaduto) {
        box.TipoMsgBox = QStringLiteral("temposcaduto");
        box.Message1button(screen.engine().localisation().translate(texts::ilTempoEScaduto), false);
        screen.suona(screen.g().SuonoApreFinestra);
        return;
    }
    // This must run before the clock is switched off below. In an exam the figures are written
    // only while the clock is enabled, so opening the window again later keeps the first ones,
    // including the time used; practice refreshes them each time.
    if (screen.Timer.Enable || !run.InSimulaEsame())
        showFigures();
    screen.Timer.Enable = false;
    ++openings;
    MessageEsito.setActive(true);
}

void ResultWindow::showFigures()
{
    QuizRun &run = screen.run();
    // The time used is worked out from the text the countdown label shows at this moment and the
    // quiz's full time.
    screen.find(QStringLiteral("StatisticheLblTimer"))
        .setText(
            tempoImpiegato(screen.find(QStringLiteral("LblTimer")).text(), screen.g().TempoQuiz));
    const Figures f = figuresOf(run.contaRisposte, run.contaRisposteEsatte, run.contaRisposteCon,
                                run.contaRisposteCon2, run.NrDomandeQuiz());
    const std::pair<const char *, QString> labels[] = {
        { "StatisticheDomande", f.StatisticheDomande },
        { "StatisticheDomande_P", f.StatisticheDomande_P },
        { "StatisticheEsatti", f.StatisticheEsatti },
        { "StatisticheEsatti_P", f.StatisticheEsatti_P },
        { "StatisticheErrori", f.StatisticheErrori },
        { "StatistichePerce", f.StatistichePerce },
        { "StatisticheConf", f.StatisticheConf },
        { "StatisticheConf2", f.StatisticheConf2 },
    };
    for (const auto &[name, text] : labels)
        screen.find(QString::fromLatin1(name)).setText(text);
}

void ResultWindow::ControllaErroriCommessi()
{
    // Without errors the run has already shown its message, and the result window stays open.
    if (!screen.run().hasErrorsToReview())
        return;
    // The return value is not needed: the review starts whether or not the request appears.
    screen.messageBox().RichiestaFeedback();
    screen.run().startReview();
    close();
}

void ResultWindow::VisualizzaTutteLeRisposte()
{
    screen.messageBox().RichiestaFeedback();
    screen.run().reviewAllAnswers();
    close();
}

void ResultWindow::close()
{
    MessageEsito.trigger(QStringLiteral("Chiudi"));
    // The step gets the present count, so a later opening can be told apart from this one.
    screen.start(closing(openings));
}

engine::Step ResultWindow::closing(int opening)
{
    co_await engine::waitSeconds(attesaChiusura);
    // If the window was opened again during the wait, the counts differ and it stays visible.
    if (opening == openings)
        MessageEsito.setActive(false);
}

} // namespace quiz
