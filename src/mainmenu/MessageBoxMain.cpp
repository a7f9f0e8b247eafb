#include "mainmenu/MessageBoxMain.h"

#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "mainmenu/MenuMain.h"

namespace mainmenu {

namespace {
engine::Step ChiudeFinestraMsgBox(MessageBoxMain &box)
{
    co_await engine::waitSeconds(MessageBoxMain::attesaChiusura);
    box.tipoMsgBox.clear();
    box.chkNonMostreP.setActive(false);
    box.MessageBox.setActive(false);
    box.MessageBox.find(QStringLiteral("Windows")).setColor(QColor::fromRgbF(1, 1, 1, 1));
    box.MessageBoxText.setColor(QColor::fromRgbF(0, 0, 0, 1));
    box.MessageBox.find(QStringLiteral("ButtonOk")).setColor(QColor::fromRgbF(0, 0, 0, 1));
}
} // namespace

MessageBoxMain::MessageBoxMain(MenuMain &menu)
    : menu(menu)
{
}

void MessageBoxMain::bind()
{
    MessageBox = menu.find(QStringLiteral("MessageBox"));
    MessageBoxText = menu.find(QStringLiteral("MessageBoxText"));
    MessageTitoloBoxText = menu.find(QStringLiteral("MessageTitoloBoxText"));
    ButtonOk = menu.find(QStringLiteral("ButtonOk"));
    ButtonAnnulla = menu.find(QStringLiteral("ButtonAnnulla"));
    chkNonMostreP = menu.find(QStringLiteral("chkNonMostreP"));
}

void MessageBoxMain::applicaLayout(Layout layout)
{
    ButtonOk.setEnabled(true);
    // Relative to the box, so a box still scaled by its animation puts OK where it belongs.
    const double x = layout == Layout::UnPulsante ? 0.0 : -scostamentoOk;
    ButtonOk.setLocalPosition({ x, ButtonOk.localPosition().y() });
    ButtonAnnulla.setActive(layout == Layout::DuePulsanti);
}

void MessageBoxMain::Message1button(const QString &titolo, const QString &t, bool errore)
{
    MessageBoxText.setText(t);
    MessageTitoloBoxText.setText(titolo);
    applicaLayout(Layout::UnPulsante);
    if (errore)
        menu.suona(menu.g().SuonoErrore);
    MessageBox.setActive(true);
}

void MessageBoxMain::mostra(const QString &testo, Layout layout)
{
    MessageBoxText.setText(testo);
    applicaLayout(layout);
    MessageBox.setActive(true);
}

void MessageBoxMain::chiudi()
{
    MessageBox.trigger(QStringLiteral("Chiudi"));
    menu.start(ChiudeFinestraMsgBox(*this));
}

void MessageBoxMain::MessaggioOk()
{
    const OkAction action = table.forType(tipoMsgBox); // a copy: the action may add types
    if (action.box == OkAction::Box::QuitApp) {
        menu.esciApp();
    } else {
        if (action.run)
            action.run();
        if (action.box == OkAction::Box::Close)
            chiudi();
    }
    // The notification hand-overs run after every OK, whatever the type.
    menu.hook(QStringLiteral("NotificaLocalePendente"));
    menu.hook(QStringLiteral("MessaggioPushPendente"));
}

void MessageBoxMain::MessaggioAnnulla()
{
    chiudi();
}

} // namespace mainmenu
