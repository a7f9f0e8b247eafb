#pragma once

#include "engine/ui/Widget.h"
#include "mainmenu/Part.h"

#include <QString>
#include <functional>

namespace mainmenu {
class MenuMain;
}

namespace banks {

// The question-bank windows of the main screen, by name.
namespace window {
inline const QString list = QStringLiteral("MessageBatterie");
inline const QString kind = QStringLiteral("MessageBat_Selez");
inline const QString body = QStringLiteral("MessageBat_Ente");
inline const QString competition = QStringLiteral("MessageBat_Concorso");
inline const QString year = QStringLiteral("MessageBat_Anno");
inline const QString summary = QStringLiteral("MessageBat_Riepilogo");
inline const QString guide = QStringLiteral("MessageBat_Descrizione");
inline const QString name = QStringLiteral("MessageBat_Nome");
inline const QString subjects = QStringLiteral("MessageBat_Materia");
} // namespace window

// What the question-bank parts of the main screen share: their widgets, the opening and closing
// of their windows, and the rows of their lists.
class BankPart : public mainmenu::Part {
protected:
    explicit BankPart(mainmenu::MenuMain &menu)
        : menu(menu)
    {
    }

    engine::Widget widget(const QString &name) const;
    void registerAction(const char *name, std::function<void()> run);
    void openWindow(const QString &name);
    // The close of a dialog of the chain: "Chiudi", 0.5 s, hidden, the back key re-armed.
    void closeDialog(const QString &name, std::function<void()> then = {});
    // The delayed close alone, for a window that a new one replaces: no closing animation, no
    // sound; hidden 0.5 s later and the back key re-armed.
    void closeLater(const QString &name);
    // Rows of a list: removed at the end of the frame, laid out again, one added from the
    // list's row template with its label and what its button does.
    void clearRows(const QString &grid);
    void relayoutRows(const QString &grid, const QString &scrollView);
    void addRow(const QString &grid, const QString &name, const QString &label,
                std::function<void(const engine::Widget &)> onTap);

    mainmenu::MenuMain &menu;
};

} // namespace banks
