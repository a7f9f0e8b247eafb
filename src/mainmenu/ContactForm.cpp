/*
 * Runs the contact window by registering its actions with the menu and sending what the two text
 * fields hold. InviaMessaggioEmail checks the texts first, then either starts the sending step at
 * once or, without an address, asks in a two-button box whose OK starts the same step. That step
 * posts the form, waits for the reply and reports the outcome in a box. The sending flag is shared
 * by both ways in, so neither starts a second post while one is running.
 */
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
const QString window = QStringLiteral("MessageMessaggio");
const QString withoutEmailType = QStringLiteral("senzaEmail");
} // namespace

ContactForm::ContactForm(MenuMain &menu)
    : menu(menu)
{
    menu.registerAction(QStringLiteral("Messaggio"), [this] { Messaggio(); });
    menu.registerAction(QStringLiteral("MessaggioEsci"), [this] { MessaggioEsci(); });
    menu.registerAction(QStringLiteral("InviaMessaggioEmail"), [this] { InviaMessaggioEmail(); });
    // The box stays open on OK, so OK can be pressed again while the post runs; the flag is
    // therefore read at each press, not when the action is registered.
    menu.messageTypes().add(withoutEmailType, { OkAction::Box::KeepOpen, [this] {
                                                   if (!sending)
                                                       this->menu.start(inviciMessaggio());
                                               } });
}

QString ContactForm::message() const
{
    return menu.find(QStringLiteral("TxtMessaggio")).text();
}

QString ContactForm::email() const
{
    return menu.find(QStringLiteral("MessaggioEmail")).text();
}

void ContactForm::Messaggio()
{
    menu.windows().open(window);
}

void ContactForm::MessaggioEsci()
{
    menu.find(window).setActive(true);
    menu.windows().close(window);
}

void ContactForm::InviaMessaggioEmail()
{
    if (sending)
        return; // the message on its way is the one sent
    const engine::Localisation &language = menu.engine().localisation();
    MessageBoxMain &box = menu.messageBox();
    if (const std::optional<QString> refusal = contact::refusal(message(), email())) {
        box.show(language.translate(*refusal), MessageBoxMain::Layout::OneButton);
        menu.suona(menu.g().SuonoErrore);
        return;
    }
    // An address of blanks alone counts as none and leads to the question, since the form would
    // carry it trimmed to nothing.
    if (!email().trimmed().isEmpty()) {
        menu.start(inviciMessaggio());
        return;
    }
    box.show(language.translate(contact::texts::withoutEmail), MessageBoxMain::Layout::TwoButtons,
             withoutEmailType);
    menu.suona(menu.g().SuonoApreScena);
    menu.suona(menu.g().SuonoErrore);
}

engine::Step ContactForm::inviciMessaggio()
{
    // Both switches live in the coroutine's frame, so they last across the wait for the server and
    // end with the step, however it ends.
    const engine::ScopedSwitch busy(sending);
    const engine::Widget clessidra = menu.find(QStringLiteral("Clessidra"));
    const engine::ScopedSwitch shown([clessidra](bool on) { clessidra.setActive(on); });
    const core::Config &config = core::Config::current();
    // The texts are copied into the form before the wait, so typing during the post does not
    // change what is sent.
    const core::FormRequest form = contact::postForm(config, message(), email());
    engine::Request reply;
    co_await core::postWithRetry(menu.engine().network(), config, form, reply, lcMainMenu());

    const bool sent = core::answeredOk(reply);
    if (sent) {
        // The fields are emptied only after a good answer; after a failure the typed texts stay
        // for another try.
        menu.find(QStringLiteral("TxtMessaggio")).setInputText(QString(), true);
        menu.find(QStringLiteral("MessaggioEmail")).setInputText(QString(), true);
    }
    clessidra.setActive(false);
    menu.messageBox().show(menu.engine().localisation().translate(sent ? contact::texts::sent
                                                                       : contact::texts::notSent),
                           MessageBoxMain::Layout::OneButton);
    menu.suona(menu.g().SuonoOK);
}

} // namespace mainmenu
