#pragma once

#include "engine/loop/Step.h"
#include "engine/ui/Widget.h"
#include "mainmenu/MessageTypes.h"

#include <QColor>
#include <QString>

namespace mainmenu {

class MenuMain;

// The message box of the main screen: one-button and two-button layouts, the OK button's
// dispatch by message type, its looks and the close step. Every opening says what the box is
// asking (its type: none means OK only closes) and how it looks, and cancels a close still
// pending from the box before, so a box opened during another's delayed close stays up and its
// OK does what it asks.
class MessageBoxMain {
public:
    // How far left of the box's centre OK stands in the two-button layout, in world units.
    static constexpr double okOffset = 0.17222224;
    static constexpr double closeDelay = 0.5;

    enum class Layout { OneButton, TwoButtons };
    // Danger: the red box of a destructive action's second confirmation.
    enum class Look { Plain, Danger };

    explicit MessageBoxMain(MenuMain &menu);
    void bind();

    // Shows the box with OK alone under a title; plays the error sound when `errore`.
    void Message1button(const QString &titolo, const QString &t, bool errore,
                        const QString &type = {});
    // Shows the box with this text in a layout, keeping the title.
    void show(const QString &text, Layout layout, const QString &type = {},
              Look look = Look::Plain);
    void MessaggioOk();
    void MessaggioAnnulla();
    // Fires "Chiudi" and starts the close step ChiudeFinestraMsgBox.
    void close();

    MessageTypes &types() { return table; }
    // What the box on screen is asking ("" when OK only closes it).
    const QString &tipoMsgBox() const { return currentType; }

    engine::Widget MessageBox, MessageBoxText, MessageTitoloBoxText, ButtonOk, ButtonAnnulla,
        chkNonMostreP;

private:
    void open(const QString &text, Layout layout, const QString &type, Look look);
    void applyLayout(Layout layout);
    void applyLook(Look look);
    engine::Step ChiudeFinestraMsgBox(int opening);

    MenuMain &menu;
    engine::Widget scroll; // the scroll view of a text longer than the screen
    MessageTypes table;
    QString currentType;
    // Counts the openings: a close step ends the box only if no box opened after it started.
    int openings = 0;
    QColor cancelColor, cancelTextColor, titleColor;
};

} // namespace mainmenu
