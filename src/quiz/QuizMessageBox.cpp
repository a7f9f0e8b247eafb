/*
 * Runs the quiz screen's single message box and carries out what its OK button means. The meaning
 * lies in TipoMsgBox: whoever opens a question sets it, MessaggioOk chooses its branch by it, and
 * close() clears it. Closing has two parts, the "Chiudi" trigger at once and the hiding after a
 * wait in closingStep. bind() has to run first, since the other methods work on the widgets it
 * finds.
 */
#include "quiz/QuizMessageBox.h"

#include "core/GlobalGen.h"
#include "core/Preferences.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "quiz/Global.h"

namespace quiz {

namespace {
const QColor bianco = QColor::fromRgbF(1, 1, 1, 1);
const QColor nero = QColor::fromRgbF(0, 0, 0, 1);
const QColor verdeOk = QColor::fromRgbF(0.25882354f, 0.5529412f, 0.25882354f, 1);
const QColor grigioAnnulla = QColor::fromRgbF(0.64705884f, 0.64705884f, 0.64705884f, 1);
} // namespace

QuizMessageBox::QuizMessageBox(Global &screen)
    : screen(screen)
{
}

void QuizMessageBox::bind()
{
    MessageBox = screen.find(QStringLiteral("MessageBox"));
    MessageBoxText = screen.find(QStringLiteral("MessageBoxText"));
    ImmagineMsgBox = screen.find(QStringLiteral("ImmagineMsgBox"));
    ImmagineMsgBox5s = screen.find(QStringLiteral("ImmagineMsgBox5s"));
    ButtonOk = screen.find(QStringLiteral("ButtonOk"));
    ButtonAnnulla = screen.find(QStringLiteral("ButtonAnnulla"));
}

void QuizMessageBox::layout(bool twoButtons)
{
    ButtonOk.setEnabled(true);
    // Relative to the box, so a box still scaled by its animation puts OK where it belongs.
    ButtonOk.setLocalPosition({ twoButtons ? -scostamentoOk : 0.0, ButtonOk.localPosition().y() });
    ButtonAnnulla.setActive(twoButtons);
}

void QuizMessageBox::open()
{
    ++openings;
    MessageBox.setActive(true);
}

void QuizMessageBox::Message1button(const QString &t, bool errore)
{
    MessageBoxText.setText(t);
    layout(false);
    // A box shown earlier may have left a picture on, so both go off for a plain message.
    ImmagineMsgBox5s.setActive(false);
    ImmagineMsgBox.setActive(false);
    if (errore)
        screen.suona(screen.g().SuonoErrore);
    open();
}

void QuizMessageBox::Message2button(const QString &t)
{
    MessageBoxText.setText(t);
    layout(true);
    ImmagineMsgBox5s.setActive(false);
    ImmagineMsgBox.setActive(false);
    screen.suona(screen.g().SuonoApreFinestra);
    open();
}

void QuizMessageBox::close()
{
    MessageBox.trigger(QStringLiteral("Chiudi"));
    TipoMsgBox.clear();
    // The current count is handed over by value, so the step remembers which opening it belongs
    // to.
    screen.start(closingStep(openings));
}

engine::Step QuizMessageBox::closingStep(int opening)
{
    co_await engine::waitSeconds(attesaChiusura);
    // If opening 3 is being closed and another box opens during the wait, openings is 4 and the
    // step ends without hiding the new box.
    if (opening != openings)
        co_return; // another box opened meanwhile
    // The feedback request colours its buttons green and grey, so the normal colours are put back
    // here for the next message.
    MessageBox.find(QStringLiteral("Windows")).setColor(bianco);
    MessageBoxText.setColor(nero);
    ButtonOk.setColor(nero);
    ButtonAnnulla.setColor(nero);
    MessageBox.setActive(false);
    // Copied and cleared before the results are called, because VaiRisultatoQuiz may open this
    // same box again.
    const bool apri = flagApriQuiz;
    flagApriQuiz = false;
    if (apri)
        screen.results().VaiRisultatoQuiz();
}

void QuizMessageBox::MessaggioOk()
{
    core::GlobalGen &g = screen.g();
    const QString tipo = TipoMsgBox;
    if (tipo == QLatin1String("quiz")) {
        // Set before the results are asked for again: without it VaiRisultatoQuiz would find the
        // exam unfinished and put the same question once more.
        screen.run().consegnareComunque = true;
        // Closing comes first. If the next call opens a new box, its type is not cleared and its
        // higher opening count stops this close from hiding it.
        close();
        screen.results().VaiRisultatoQuiz();
    } else if (tipo == QLatin1String("VaiRisultatoQuiz")) {
        // From now on VaiRisultatoQuizEx goes to the results without asking.
        screen.run().NonChiederePiu = true;
        close();
        screen.results().VaiRisultatoQuiz();
    } else if (tipo == QLatin1String("esci")) {
        screen.suona(g.SuonoChiudeScena);
        screen.leaving().exitStep();
        TipoMsgBox.clear();
    } else if (tipo == QLatin1String("mostraquiz")) {
        // Each accepted offer adds 10 and RichiestaFeedback waits for 40, so from 0 the fourth
        // acceptance makes the request due.
        g.ContRichiestaFb += 10;
        core::Preferenze::setInt(core::Pref::ContRichiestaFb, g.ContRichiestaFb);
        // The results are opened by closingStep once the box is hidden, not from here.
        flagApriQuiz = true;
        close();
        screen.suona(g.SuonoChiudeFinestra);
    } else if (tipo == QLatin1String("feedback")) {
        screen.engine().browser().open(g.LinkAndroid);
        close();
    } else {
        close();
    }
}

void QuizMessageBox::MessaggioAnnulla()
{
    close();
    screen.suona(screen.g().SuonoChiudeFinestra);
}

bool QuizMessageBox::RichiestaFeedback()
{
    core::GlobalGen &g = screen.g();
    if (g.ContRichiestaFb < 40)
        return false;
    // Reset both in memory and in the preferences, so the count starts over even if the user
    // cancels the request.
    g.ContRichiestaFb = 0;
    core::Preferenze::setInt(core::Pref::ContRichiestaFb, 0);
    TipoMsgBox = QStringLiteral("feedback");
    MessageBoxText.setText(core::MsgRecLight);
    ImmagineMsgBox5s.setActive(true);
    MessageBox.find(QStringLiteral("Windows")).setColor(bianco);
    ButtonOk.setColor(verdeOk);
    ButtonAnnulla.setColor(grigioAnnulla);
    open();
    layout(true);
    screen.suona(g.SuonoApreFinestra);
    return true;
}

} // namespace quiz
