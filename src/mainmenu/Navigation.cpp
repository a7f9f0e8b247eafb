/*
 * Carries out the main screen's navigation: the constructor registers each method as an action
 * under its own name, so callers reach it through the menu. Quiz and statistics load the same
 * scene, and the statistics path first sets a flag in the shared state. The panel is raised
 * through a hook that another part registers, while prompts go through the menu's message box.
 */
#include "mainmenu/Navigation.h"

#include "core/GlobalGen.h"
#include "engine/scene/Engine.h"
#include "mainmenu/MenuMain.h"

namespace mainmenu {

// The actions capture this part, so they may run only while it lives.
Navigation::Navigation(MenuMain &menu)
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

void Navigation::Quiz()
{
    // Without a chosen battery the scene is not loaded. The prompt has no message type, so its OK
    // only closes it.
    if (!menu.Last_Id_Concorso().isEmpty()) {
        menu.suona(menu.g().SuonoApreScena);
        menu.find(QStringLiteral("Clessidra")).setActive(true);
        menu.hook(QStringLiteral("ResetSelezioneMateria"));
        menu.engine().scenes().load(QStringLiteral("MenuQuiz"));
        return;
    }
    menu.messageBox().show(
        QStringLiteral("Selezionare la batteria quiz con cui ci si vuole esercitare."),
        MessageBoxMain::Layout::OneButton);
}

void Navigation::ApreStatistica()
{
    // Set before the load, so the flag is already in the shared state when the new scene starts.
    // Unlike Quiz(), this path does not ask for a chosen battery.
    menu.g().ApreStatistica = true;
    menu.find(QStringLiteral("Clessidra")).setActive(true);
    menu.hook(QStringLiteral("ResetSelezioneMateria"));
    menu.engine().scenes().load(QStringLiteral("MenuQuiz"));
}

void Navigation::ApreOrvana()
{
    menu.engine().browser().open(makerSite);
}

void Navigation::HelpBatteria()
{
    menu.messageBox().Message1button(
        QStringLiteral("Informazioni"),
        QStringLiteral("Premi sul pulsante + per Aggiungi una nuova batteria di domande\n\noppure"
                       "\n\nseleziona una batteria già scaricata con cui esercitarsi premendo il "
                       "pulsante blu"),
        false);
}

void Navigation::Back()
{
    // With the panel down, back only raises it; the exit prompt comes when the panel is up.
    if (menu.flagPannelloGiu) {
        menu.hook(QStringLiteral("ScorreInAlto"));
        menu.suona(menu.g().SuonoScorreSu);
        return;
    }
    MessageBoxMain &box = menu.messageBox();
    // The type uscitaApp makes OK quit, while the cancel button just closes the box.
    box.show(menu.engine().localisation().translate(QStringLiteral("Uscire dall'App?")),
             MessageBoxMain::Layout::TwoButtons, QStringLiteral("uscitaApp"));
    menu.suona(menu.g().SuonoApreScena);
}

void Navigation::ScuolaGuidaEsci()
{
    menu.hook(QStringLiteral("ScorreInAlto"));
    menu.suona(menu.g().SuonoScorreSu);
}

void Navigation::AprePanel()
{
    menu.windows().open(QStringLiteral("WindowPanel"));
}

void Navigation::BackPanel()
{
    // Without the re-arm, the delayed step only hides the window and leaves the back key's guard
    // as it is.
    menu.windows().close(QStringLiteral("WindowPanel"), { .sound = false, .rearmBack = false });
}

} // namespace mainmenu
