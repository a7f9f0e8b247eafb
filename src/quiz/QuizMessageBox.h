#pragma once

#include "engine/loop/Step.h"
#include "engine/ui/Widget.h"

#include <QString>

namespace quiz {

class Global;

// The quiz screen's message box: one-button messages, two-button questions, the OK button's
// action by message type, the closing step and the review request.
class QuizMessageBox {
public:
    // How far left of the box's centre OK stands in the two-button layout, in world units.
    static constexpr double scostamentoOk = 0.17222224;
    static constexpr double attesaChiusura = 0.4;

    explicit QuizMessageBox(Global &screen);
    void bind();

    void Message1button(const QString &t, bool errore);
    void Message2button(const QString &t);
    void MessaggioOk();
    void MessaggioAnnulla();
    // Fires "Chiudi", clears the type and starts the closing step.
    void close();
    // Shows the review request when it is due (every 40 of the counter).
    bool RichiestaFeedback();

    bool isOpen() const { return MessageBox.isActive(); }

    QString TipoMsgBox;
    bool flagApriQuiz = false;

    engine::Widget MessageBox, MessageBoxText, ImmagineMsgBox, ImmagineMsgBox5s, ButtonOk,
        ButtonAnnulla;

private:
    void layout(bool twoButtons);
    void open();
    engine::Step closingStep(int opening);

    Global &screen;
    int openings = 0; // a box opened while an earlier one closes is not hidden by that close
};

} // namespace quiz
