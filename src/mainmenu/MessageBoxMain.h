#pragma once

#include "engine/ui/Widget.h"
#include "mainmenu/MessageTypes.h"

#include <QString>

namespace mainmenu {

class MenuMain;

// The message box of the main screen: one-button and two-button layouts, the OK button's
// dispatch by message type and the close step.
class MessageBoxMain {
public:
    // How far left of the box's centre OK stands in the two-button layout, in world units.
    static constexpr double scostamentoOk = 0.17222224;
    static constexpr double attesaChiusura = 0.5;

    enum class Layout { UnPulsante, DuePulsanti };

    explicit MessageBoxMain(MenuMain &menu);
    void bind();

    // Shows the box with OK alone; plays the error sound when `errore`. The caller sets the type.
    void Message1button(const QString &titolo, const QString &t, bool errore);
    // Shows the box with this text in a layout, keeping the title.
    void mostra(const QString &testo, Layout layout);
    void MessaggioOk();
    void MessaggioAnnulla();
    // Fires "Chiudi" and starts the close step ChiudeFinestraMsgBox.
    void chiudi();

    MessageTypes &types() { return table; }
    QString tipoMsgBox;

    engine::Widget MessageBox, MessageBoxText, MessageTitoloBoxText, ButtonOk, ButtonAnnulla,
        chkNonMostreP;

private:
    void applicaLayout(Layout layout);

    MenuMain &menu;
    MessageTypes table;
};

} // namespace mainmenu
