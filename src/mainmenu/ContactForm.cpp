#include "mainmenu/ContactForm.h"

#include "core/Config.h"
#include "core/GlobalGen.h"
#include "engine/loop/ScopedSwitch.h"
#include "engine/scene/Engine.h"
#include "engine/services/Network.h"
#include "mainmenu/ContactMessage.h"
#include "mainmenu/MainLog.h"
#include "mainmenu/MenuMain.h"

namespace mainmenu {

namespace {
const QString finestra = QStringLiteral("MessageMessaggio");
const QString tipoSenzaEmail = QStringLiteral("senzaEmail");
} // namespace

ContactForm::ContactForm(MenuMain &menu)
    : menu(menu)
{
    menu.registerAction(QStringLiteral("Messaggio"), [this] { Messaggio(); });
    menu.registerAction(QStringLiteral("MessaggioEsci"), [this] { MessaggioEsci(); });
    menu.registerAction(QStringLiteral("InviaMessaggioEmail"), [this] { InviaMessaggioEmail(); });
    menu.messageTypes().add(tipoSenzaEmail, { OkAction::Box::KeepOpen, [this] {
                                                 if (!sending)
                                                     this->menu.start(inviciMessaggio());
                                             } });
}

QString ContactForm::messaggio() const
{
    return menu.find(QStringLiteral("TxtMessaggio")).text();
}

QString ContactForm::email() const
{
    return menu.find(QStringLiteral("MessaggioEmail")).text();
}

void ContactForm::Messaggio()
{
    menu.finestre().apri(finestra);
}

void ContactForm::MessaggioEsci()
{
    menu.find(finestra).setActive(true);
    menu.finestre().chiudi(finestra);
}

void ContactForm::InviaMessaggioEmail()
{
    if (sending)
        return; // the message on its way is the one sent
    const engine::Localisation &lingua = menu.engine().localisation();
    MessageBoxMain &box = menu.messageBox();
    if (const std::optional<QString> rifiuto = contatto::rifiuto(messaggio(), email())) {
        box.mostra(lingua.translate(*rifiuto), MessageBoxMain::Layout::UnPulsante);
        menu.suona(menu.g().SuonoErrore);
        return;
    }
    if (!email().trimmed().isEmpty()) {
        menu.start(inviciMessaggio());
        return;
    }
    box.mostra(lingua.translate(contatto::termini::senzaEmail), MessageBoxMain::Layout::DuePulsanti,
               tipoSenzaEmail);
    menu.suona(menu.g().SuonoApreScena);
    menu.suona(menu.g().SuonoErrore);
}

engine::Step ContactForm::inviciMessaggio()
{
    const engine::ScopedSwitch busy(sending);
    const engine::Widget clessidra = menu.find(QStringLiteral("Clessidra"));
    const engine::ScopedSwitch shown([clessidra](bool on) { clessidra.setActive(on); });
    const core::Config &config = core::Config::current();
    const core::FormRequest form = contatto::modulo(config, messaggio(), email());
    engine::Request reply;
    co_await core::postWithRetry(menu.engine().network(), config, form, reply, lcMainMenu());

    const bool inviato = core::answeredOk(reply);
    if (inviato) {
        menu.find(QStringLiteral("TxtMessaggio")).setInputText(QString(), true);
        menu.find(QStringLiteral("MessaggioEmail")).setInputText(QString(), true);
    }
    clessidra.setActive(false);
    menu.messageBox().mostra(
        menu.engine().localisation().translate(inviato ? contatto::termini::inviato
                                                       : contatto::termini::nonInviato),
        MessageBoxMain::Layout::UnPulsante);
    menu.suona(menu.g().SuonoOK);
}

} // namespace mainmenu
