/*
 * Answers the main screen's navigation buttons by registering its methods as named actions on the
 * menu. Loading the quiz scene, for a quiz or for statistics, follows one pattern: show the
 * Clessidra object, reset the subject selection through a hook, then load. Going back depends on
 * the menu's panel flag, which the dashboard part sets, and leads either to raising the panel or
 * to the exit prompt.
 */
#include "mainmenu/Navigazione.h"

#include "core/GlobalGen.h"
#include "engine/scene/Engine.h"
#include "mainmenu/MenuMain.h"

namespace mainmenu {

// The menu keeps these actions by name, and each captures this part, so the part must outlive
// their last call.
Navigazione::Navigazione(MenuMain &menu)
    : menu(menu)
{
    menu.registerAction(QStringLiteral("Quiz"), [this] { Quiz(); });
    menu.registerAction(QStringLiteral("ApreStatistica"), [this] { ApreStatistica(); });
    menu.registerAction(QStringLiteral("ApreOrvana"), [this] { ApreOrvana(); });
    menu.registerAction(QStringLiteral("HelpBatteria"), [this] { HelpBatteria(); });
    menu.registerAction(QStringLiteral("Back"), [this] { Back(); });
    menu.registerAction(QStringLiteral("ScuolaGuidaEsci"), [this] { ScuolaGuidaEsci(); });
    menu.registerAction(QStringLiteral("AprePanel"), [this] { AprePanel(); });
    menu.registerAction(QStringLiteral("BackPanel"), [this] { BackPanel(); });
}

void Navigazione::Quiz()
{
    // The id is the copy the menu last read from the preferences, so a newly stored battery counts
    // only after the menu has read it again.
    if (!menu.Last_Id_Concorso().isEmpty()) {
        menu.suona(menu.g().SuonoApreScena);
        menu.find(QStringLiteral("Clessidra")).setActive(true);
        menu.hook(QStringLiteral("ResetSelezioneMateria"));
        menu.engine().scenes().load(QStringLiteral("MenuQuiz"));
        return;
    }
    menu.messageBox().mostra(
        QStringLiteral("Selezionare la batteria quiz con cui ci si vuole esercitare."),
        MessageBoxMain::Layout::UnPulsante);
}

void Navigazione::ApreStatistica()
{
    // The flag has to be set before the load so that the quiz scene can find it when it starts. No
    // battery is required here, unlike in Quiz().
    menu.g().ApreStatistica = true;
    menu.find(QStringLiteral("Clessidra")).setActive(true);
    menu.hook(QStringLiteral("ResetSelezioneMateria"));
    menu.engine().scenes().load(QStringLiteral("MenuQuiz"));
}

void Navigazione::ApreOrvana()
{
    menu.engine().browser().open(sitoOrvana);
}

void Navigazione::HelpBatteria()
{
    menu.messageBox().Message1button(
        QStringLiteral("Informazioni"),
        QStringLiteral("Premi sul pulsante + per Aggiungi una nuova batteria di domande\n\noppure"
                       "\n\nseleziona una batteria già scaricata con cui esercitarsi premendo il "
                       "pulsante blu"),
        false);
}

void Navigazione::Back()
{
    // The panel takes precedence: while it is down, back raises it and returns without asking to
    // quit.
    if (menu.flagPannelloGiu) {
        menu.hook(QStringLiteral("ScorreInAlto"));
        menu.suona(menu.g().SuonoScorreSu);
        return;
    }
    MessageBoxMain &box = menu.messageBox();
    // The message type decides what OK does: uscitaApp is registered as a quitting type, whereas
    // an empty type would only close the box.
    box.mostra(menu.engine().localisation().translate(QStringLiteral("Uscire dall'App?")),
               MessageBoxMain::Layout::DuePulsanti, QStringLiteral("uscitaApp"));
    menu.suona(menu.g().SuonoApreScena);
}

void Navigazione::ScuolaGuidaEsci()
{
    // The hook does nothing if no part registered it, but the sound is played either way.
    menu.hook(QStringLiteral("ScorreInAlto"));
    menu.suona(menu.g().SuonoScorreSu);
}

void Navigazione::AprePanel()
{
    menu.finestre().apri(QStringLiteral("WindowPanel"));
}

void Navigazione::BackPanel()
{
    menu.finestre().chiudi(QStringLiteral("WindowPanel"), { .suono = false, .riarmaBack = false });
}

} // namespace mainmenu
