#pragma once

#include "engine/ui/Widget.h"
#include "mainmenu/BackKeyTable.h"

#include <QString>
#include <functional>

namespace mainmenu {

class MenuMain;

// The windows of the main screen: how they open and close, and the back key that closes them.
class Finestre {
public:
    static constexpr double attesaChiusura = 0.5;

    struct Chiusura {
        bool suono = true; // play the close sound
        bool riarmaBack = true; // the close step re-arms the back key
        std::function<void()> poi = {}; // runs after the window is hidden
    };

    explicit Finestre(MenuMain &menu);

    // Shows the window and plays the window-open sound.
    void apri(const QString &finestra);
    // Fires "Chiudi" on the window's animator, starts its 0.5 s close step (which hides it,
    // then re-arms the back key when asked), plays the close sound when asked.
    void chiudi(const QString &finestra, const Chiusura &come);
    void chiudi(const QString &finestra) { chiudi(finestra, Chiusura {}); }
    bool aperta(const QString &finestra) const;

    // The back key, read every frame.
    void update();
    BackKeyGuard &backKey() { return guard; }
    bool flagBackButton() const { return guard.armed(); }

    // The close of a window of the back-key table whose part registered no back action.
    void chiusuraSemplice(const QString &finestra);

private:
    MenuMain &menu;
    BackKeyGuard guard;
};

} // namespace mainmenu
