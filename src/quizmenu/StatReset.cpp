/*
 * Leads through the message box to an emptied battery: each question sets TipoMsgBox to the key
 * whose OK handler, registered in the constructor, takes the next step. resetStat asks, resetStat2
 * asks again after a pause, resetta does the work and finish reports the outcome. inCorso is
 * raised by resetta and lowered on the last line of finish, which must be reached before another
 * reset can start.
 */
#include "quizmenu/StatReset.h"

#include "core/GlobalGen.h"
#include "core/Logging.h"
#include "engine/loop/Waits.h"
#include "quizmenu/BatteryReset.h"
#include "quizmenu/MenuQuiz.h"

namespace quizmenu {

namespace {
const QString primaConferma = QStringLiteral(
    "ATTENZIONE!\n\nPer la batteria selezionata sarà resettato il database\n\n1) tutte le "
    "risposte ai quiz saranno annullate\n\n2) tutti i dati statistici saranno azzerati\n\n "
    "Confermare?");
const QString secondaConferma = QStringLiteral("CONFERMARE IL RESET DEI DATI?");
const QString resettato
    = QStringLiteral("I Quiz e le statistiche sono state resettate con successo");
const QString nonResettato
    = QStringLiteral("Non è stato possibile azzerare i dati della batteria.\n\nRiprova più tardi.");
} // namespace

StatReset::StatReset(MenuQuiz &menu)
    : menu(menu)
{
    menu.registerAction(tipoPrimo, [this] { resetStat(); });
    // this-> is needed: a bare menu would name the constructor's parameter, which the lambda does
    // not capture.
    menu.messageBox().onOk(tipoPrimo, [this] { this->menu.start(resetStat2()); });
    menu.messageBox().onOk(tipoSecondo, [this] { resetta(); });
}

void StatReset::resetStat()
{
    if (inCorso)
        return;
    MessageBox &box = menu.messageBox();
    box.TipoMsgBox = tipoPrimo;
    box.Message2button(primaConferma);
    box.paintCancelWhite();
    menu.play(menu.g().SuonoErrore);
}

engine::Step StatReset::resetStat2()
{
    co_await engine::waitSeconds(0.7);
    MessageBox &box = menu.messageBox();
    box.TipoMsgBox = tipoSecondo;
    box.Message2button(secondaConferma);
    box.paintRed();
    box.paintCancelWhite();
    menu.play(menu.g().SuonoErrore);
}

void StatReset::resetta()
{
    if (inCorso)
        return;
    inCorso = true;
    // A second OK on the box while it closes only closes it.
    menu.messageBox().TipoMsgBox.clear();
    menu.play(menu.g().SuonoChiudeScena);
    const engine::Widget clessidra = menu.find(QStringLiteral("Clessidra"));
    clessidra.setActive(true);
    bool done = false;
    if (std::optional<core::Connection> battery = menu.openCurrentBattery()) {
        try {
            resetAnswersAndStatistics(*battery, menu.Last_Id_Concorso());
            // Reached only when the reset has returned; a battery that does not open and an
            // exception both leave done false.
            done = true;
        } catch (const core::DbError &error) {
            qCWarning(lcDb).noquote() << error.message();
        }
    }
    clessidra.setActive(false);
    if (done) {
        menu.preQuiz().answersChanged();
        menu.topics().clearStatDett();
        // The clear must precede Stat: it ends whatever fill is in progress, and in the opposite
        // order it would end the new one.
        menu.statistics().resetStatInterfaccia();
        menu.statistics().Stat();
    }
    menu.start(finish(done));
}

engine::Step StatReset::finish(bool done)
{
    if (done) {
        co_await menu.messageBox().apreFinestraMsgBox_fase2(resettato);
    } else {
        co_await engine::waitSeconds(0.6);
        // With the key cleared, OK on this message matches neither of the two reset steps.
        menu.messageBox().TipoMsgBox.clear();
        menu.messageBox().Message1button(nonResettato, true);
    }
    inCorso = false;
}

} // namespace quizmenu
