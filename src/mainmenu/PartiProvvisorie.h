#pragma once

#include "engine/loop/Step.h"
#include "mainmenu/Part.h"

namespace mainmenu {

// Stand-ins for the windows whose contents later work fills: they open and close their window
// with the screen's pattern, so the screen, its back key and its tests work meanwhile.
// Each is replaced by the part of its own area.

// The settings window without its validation (Setup, SetupEsci).
class ImpostazioniProvvisorie : public Part {
public:
    explicit ImpostazioniProvvisorie(MenuMain &menu);

private:
    MenuMain &menu;
};

// The contact window without its sending (Messaggio, MessaggioEsci).
class ContattoProvvisorio : public Part {
public:
    explicit ContattoProvvisorio(MenuMain &menu);

private:
    MenuMain &menu;
};

// The dashboard panel that slides down from the top (ScorreInBasso) and back up
// (ScorreInAlto); its needles rest at zero (initLancetta).
class CruscottoProvvisorio : public Part {
public:
    static constexpr double durataScorrimento = 0.35;

    explicit CruscottoProvvisorio(MenuMain &menu);

private:
    engine::Step scorre(bool giu);

    MenuMain &menu;
};

} // namespace mainmenu
