#pragma once

#include "engine/loop/Step.h"
#include "engine/ui/Widget.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <functional>

namespace quizmenu {

class MenuQuiz;

// The message box of the quiz menu: help texts and confirmations, with the OK button alone or
// beside the cancel button, OK dispatched by the message type, and the close step that brings
// the box's colours back. Opening the box cancels a close still pending, so a close requested
// just before never hides the box opened after it.
class MessageBox {
public:
    // How far left of the box's centre OK stands in the two-button layout, in world units.
    static constexpr double scostamentoOk = 0.17222224;
    static constexpr double attesaChiusura = 0.5;

    explicit MessageBox(MenuQuiz &menu);
    void bind();

    void Message1button(const QString &text, bool errore);
    void Message2button(const QString &text);
    void MessaggioOk();
    void MessaggioAnnulla();
    // Fires "Chiudi" on the box and starts ChiudeFinestraMsgBox.
    void close();
    // The delayed message after a reset: 0.6 s later the box shows `text` with OK alone, with
    // SuonoOK, and no message type.
    engine::Step apreFinestraMsgBox_fase2(QString message);

    // The reset's confirmations: the cancel button's face white (its caption red, so that it
    // reads on it), and the box red with white text. ChiudeFinestraMsgBox puts them back.
    void paintCancelWhite();
    void paintRed();

    // What OK does for a message type besides closing the box (the statistics reset registers
    // "resetStat" and "resetStat2"). A type without one, "" included, only closes the box.
    void onOk(const QString &tipo, std::function<void()> action) { okActions.insert(tipo, action); }

    QString TipoMsgBox;
    engine::Widget box, text, ok, cancel, icon;

private:
    void show(const QString &message, bool twoButtons);

    MenuQuiz &menu;
    QHash<QString, std::function<void()>> okActions;
    QColor cancelCaption; // the cancel button's caption as the scene has it
    int opened = 0; // counts the openings; a close step acts only on the opening it closes
};

} // namespace quizmenu
