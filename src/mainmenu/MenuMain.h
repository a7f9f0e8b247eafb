#pragma once

#include "engine/scene/Controller.h"
#include "engine/services/Audio.h"
#include "mainmenu/MenuWindows.h"
#include "mainmenu/MessageBoxMain.h"
#include "mainmenu/Part.h"

#include <functional>
#include <memory>
#include <vector>

namespace core {
class GlobalGen;
}

namespace mainmenu {

// The controller of the scene "Main", on the object "ScriptPrincipali". It runs the screen's
// creation and start steps and hosts the parts the screen is made of (Part.h).
class MenuMain : public engine::Controller {
public:
    explicit MenuMain(engine::Engine &engine, std::vector<PartFactory> parts);
    ~MenuMain() override;

    void created() override;
    void started() override;
    void update() override;

    core::GlobalGen &g() const { return *state; }
    MessageBoxMain &messageBox() { return box; }
    MenuWindows &windows() { return menuWindows; }
    MessageTypes &messageTypes() { return box.types(); }

    // For parts: actions that buttons, scripts and hooks call by name.
    void registerAction(const QString &name, std::function<void()> run) { action(name, run); }
    // Runs a hook or action when some part registered it; false otherwise.
    bool hook(const QString &name) { return invoke(name); }
    // Plays a clip through the application's sound player (silent while SuonoON is false).
    void suona(const engine::SoundClip &clip) const;
    // Quits the application ("uscitaApp", "liberareS"); tests put in their own.
    void quitApp() const;
    void setQuitHandler(std::function<void()> quit) { quitHandler = std::move(quit); }

    const QString &Last_Id_Concorso() const { return lastId; }
    const QString &Last_Des_Concorso() const { return lastDes; }
    // After a change of the current battery: reads it from the preferences into the fields and
    // the label LabelBatteriaSelezionata, and counts the dashboard again (initLancetta).
    void readCurrentBattery();

    bool flagPannelloGiu = false;
    engine::AudioChannel *audioSource = nullptr;
    engine::AudioChannel *audioSource2 = nullptr;

private:
    void readExamSettings();
    void readBattery();

    core::GlobalGen *state = nullptr;
    MessageBoxMain box;
    MenuWindows menuWindows;
    std::vector<std::unique_ptr<Part>> parts;
    std::unique_ptr<engine::AudioChannel> channels[2];
    std::function<void()> quitHandler;
    QString lastId;
    QString lastDes;
};

} // namespace mainmenu
