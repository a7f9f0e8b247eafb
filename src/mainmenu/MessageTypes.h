#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace mainmenu {

// What the OK button of the main screen's message box does for one message type (tipoMsgBox).
struct OkAction {
    enum class Box {
        Close, // run the action, then close the box
        KeepOpen, // run the action; the box stays and later shows the outcome
        QuitApp, // quit the application without closing the box
    };
    Box box = Box::Close;
    std::function<void()> run; // may be empty
};

// The dispatch table of the OK button. The screen itself owns the quitting types ("uscitaApp",
// "liberareS"); the parts that open other boxes register their types with add(). Any type
// without an entry, "" included, only closes the box.
class MessageTypes {
public:
    MessageTypes();

    // Registers (or replaces) the action of a type.
    void add(const QString &type, OkAction action);
    const OkAction &forType(const QString &type) const;

private:
    QHash<QString, OkAction> table;
};

} // namespace mainmenu
