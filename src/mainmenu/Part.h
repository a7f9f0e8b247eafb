#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace mainmenu {

class MenuMain;

// A piece of the main screen that plugs into MenuMain: the question-bank windows, the settings,
// the dashboard, the contact form, the navigation. Its constructor registers what it brings
// through the MenuMain it is given:
//   menu.registerAction("ApreBatterie", [this] { ... });     // buttons, hooks, back actions
//   menu.messageTypes().add("elimBat", { OkAction::Box::Close, [this] { ... } });
// and it uses the shared pieces: menu.finestre() (open/close pattern, back key),
// menu.messageBox() (Message1button, the two layouts), menu.g(), menu.suona(clip).
// The hooks MenuMain calls by name during its start steps, when a part registers them:
//   "InitGridInfinito", "InitLingue", "initBatterie", "initEnte", "initLancetta"; and later on
//   "ResetSelezioneMateria", "ScorreInAlto", "NotificaLocalePendente", "MessaggioPushPendente".
// A back action of the back-key table that no part registers closes its window plainly.
class Part {
public:
    virtual ~Part() = default;
    // After MenuMain's own creation steps.
    virtual void created() { }
    // After MenuMain's own start steps.
    virtual void started() { }
    // Every frame, after MenuMain's own per-frame step.
    virtual void update() { }
};

using PartFactory = std::function<std::unique_ptr<Part>(MenuMain &)>;

template<class P> PartFactory partOf()
{
    return [](MenuMain &menu) { return std::make_unique<P>(menu); };
}

} // namespace mainmenu
