#pragma once

#include "engine/ui/Widget.h"
#include "mainmenu/BackKeyTable.h"

#include <QString>
#include <functional>

namespace mainmenu {

class MenuMain;

// The windows of the main screen: how they open and close, and the back key that closes them.
class MenuWindows {
public:
    static constexpr double closeDelay = 0.5;

    struct Closing {
        bool sound = true; // play the close sound
        bool rearmBack = true; // the close step re-arms the back key
        std::function<void()> then = {}; // runs after the window is hidden
    };

    explicit MenuWindows(MenuMain &menu);

    // Shows the window and plays the window-open sound.
    void open(const QString &window);
    // Fires "Chiudi" on the window's animator, starts its 0.5 s close step (which hides it,
    // then re-arms the back key when asked), plays the close sound when asked.
    void close(const QString &window, const Closing &how);
    void close(const QString &window) { close(window, Closing {}); }
    bool isOpen(const QString &window) const;

    // The back key, read every frame.
    void update();
    BackKeyGuard &backKey() { return guard; }
    bool flagBackButton() const { return guard.armed(); }

    // The close of a window of the back-key table whose part registered no back action.
    void plainClose(const QString &window);

private:
    MenuMain &menu;
    BackKeyGuard guard;
};

} // namespace mainmenu
