#pragma once

#include "engine/loop/Step.h"
#include "engine/ui/Widget.h"
#include "mainmenu/Part.h"

namespace mainmenu {

class MenuMain;

// The settings window MessageSetup: the three exam settings validated on closing, the sound
// switch, the interface language, the theme shown, the help texts of the fields and the
// push-token action that fills the contact window.
class Settings : public Part {
public:
    // How long the contact window waits before the push-token texts are written into it.
    static constexpr double tokenDelay = 0.6;

    explicit Settings(MenuMain &menu);

    void started() override;

    void Setup();
    // Closes the window only when salvaImpostazione accepts all three values.
    void SetupEsci();
    bool salvaImpostazione();
    void SalvaImpostazioneAudio();
    void EffettiSonori(const engine::Widget &toggle);
    void ListOnChange();
    void HelpDomande();
    void HelpPunti();
    void HelpMinuti();
    void InviaTokenPushMessage();

private:
    engine::Step writeToken();

    MenuMain &menu;
};

} // namespace mainmenu
