#pragma once

#include <QString>

namespace notifications {

// The main screen as the push and notification components see it while the scene "Main" is
// loaded: its message box.
class MainScreen {
public:
    virtual ~MainScreen() = default;
    // Message1button(titolo, t, errore) of the main screen.
    virtual void Message1button(const QString &titolo, const QString &t, bool errore) = 0;
    // Whether the message box is on screen (closing included). A message or a tap waits for it
    // to go, so that it shows in a box of its own and never in a box that asks something else.
    virtual bool boxOnDisplay() const = 0;
};

} // namespace notifications
