/*
 * Supplies simple parts for the settings, the contact message and the dashboard, each registering
 * its actions in its constructor. The first two open and close one window each, and leaving the
 * settings also resets the needles. The dashboard slides its panel with a coroutine that moves it
 * frame by frame, and records the direction in the menu's flagPannelloGiu, which the back action
 * reads too.
 */
#include "mainmenu/PartiProvvisorie.h"

#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "mainmenu/MenuMain.h"

#include <QEasingCurve>

namespace mainmenu {

ImpostazioniProvvisorie::ImpostazioniProvvisorie(MenuMain &menu)
    : menu(menu)
{
    // The lambdas write this->menu because the constructor's parameter hides the member and is not
    // captured.
    menu.registerAction(QStringLiteral("Setup"),
                        [this] { this->menu.finestre().apri(QStringLiteral("MessageSetup")); });
    menu.registerAction(QStringLiteral("SetupEsci"), [this] {
        this->menu.finestre().chiudi(QStringLiteral("MessageSetup"));
        // Runs as soon as the close is requested, not after the window is hidden.
        this->menu.hook(QStringLiteral("initLancetta"));
    });
}

ContattoProvvisorio::ContattoProvvisorio(MenuMain &menu)
    : menu(menu)
{
    menu.registerAction(QStringLiteral("Messaggio"),
                        [this] { this->menu.finestre().apri(QStringLiteral("MessageMessaggio")); });
    menu.registerAction(QStringLiteral("MessaggioEsci"), [this] {
        this->menu.finestre().chiudi(QStringLiteral("MessageMessaggio"));
    });
}

CruscottoProvvisorio::CruscottoProvvisorio(MenuMain &menu)
    : menu(menu)
{
    menu.registerAction(QStringLiteral("initLancetta"), [this] {
        // 0 is at the left end of the dial.
        this->menu.find(QStringLiteral("LancettaTac")).setRotation(90);
        this->menu.find(QStringLiteral("LancettaTac2")).setRotation(90);
    });
    menu.registerAction(QStringLiteral("ScorreInBasso"), [this] {
        if (!this->menu.flagPannelloGiu)
            this->menu.start(scorre(true));
    });
    // Needs no test of the flag: for a panel already at 0, start and end are equal and it stays
    // put.
    menu.registerAction(QStringLiteral("ScorreInAlto"),
                        [this] { this->menu.start(scorre(false)); });
    // The footer's tab: pulls the panel down, or raises it when it is down.
    menu.registerAction(QStringLiteral("ApreCruscotto"), [this] {
        // Going through ScuolaGuidaEsci instead of starting the slide directly also plays the
        // scroll sound.
        if (this->menu.flagPannelloGiu)
            this->menu.hook(QStringLiteral("ScuolaGuidaEsci"));
        else
            this->menu.start(scorre(true));
    });
}

engine::Step CruscottoProvvisorio::scorre(bool giu)
{
    const engine::Widget panel = menu.find(QStringLiteral("PanelloScorrevole"));
    const engine::Widget cruscotto = menu.find(QStringLiteral("Cruscotto"));
    // Set before the movement, not at its end, so a press during the slide already acts on the new
    // direction.
    menu.flagPannelloGiu = giu;
    const double from = panel.position().y();
    // Turns the height from pixels into world units, negative because the panel moves down: a
    // height of 500 at 100 pixels per unit would give -5.
    const double to = giu ? -cruscotto.size().height() / engine::Widget::pixelsPerUnit : 0.0;
    const QEasingCurve curve(QEasingCurve::OutCubic);
    double elapsed = 0;
    while (elapsed < durataScorrimento) {
        co_await engine::nextFrame();
        elapsed += menu.scheduler().deltaTime();
        // The cap at 1 makes the last frame land exactly on the target even when it overshoots the
        // duration. The curve starts fast and slows down: at half the time t is 1 - 0.5³ = 0.875,
        // so a slide from 0 to -5 has reached -4.375.
        const double t = curve.valueForProgress(qMin(1.0, elapsed / durataScorrimento));
        panel.setPosition({ 0, from + (to - from) * t });
    }
}

} // namespace mainmenu
