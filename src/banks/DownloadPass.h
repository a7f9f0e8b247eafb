#pragma once

#include "banks/BatteryRegistry.h"
#include "core/Config.h"
#include "core/Database.h"
#include "core/MaterieQuiz.h"
#include "engine/loop/Step.h"

#include <QString>
#include <optional>

namespace engine {
class Network;
}

namespace banks {

// What the download pass shows on the screen; the main screen's battery part draws it with
// widgets, tests record it.
class DownloadScreen {
public:
    virtual ~DownloadScreen() = default;
    // Shows or hides a widget of the summary by its name (PulsanteAvanti, PulsanteConsigli,
    // ScaricaBatteria, Download, Clessidra, DownloadProgressBar, TxtFinder, ButtonFinder).
    virtual void show(const QString &widget, bool visible) = 0;
    virtual void setProgress(double value) = 0;
    virtual void setProgressLabel(const QString &text) = 0;
    // The message box with OK alone, its title unchanged.
    virtual void message(const QString &text) = 0;
    // The one-button message titled "Attenzione" of a message type, without the error sound.
    virtual void warn(const QString &text, const QString &type) = 0;
    virtual void keepScreenOn(bool on) = 0;
    // The current battery changed (stored in the preferences already): the screen's fields and
    // LabelBatteriaSelezionata.
    virtual void showCurrentBattery(const CurrentBattery &battery) = 0;
    // The battery list changed: rebuild it (initBatterie).
    virtual void rebuildList() = 0;
    virtual void playPassed() = 0;
    // The end of the units (step 9's screen part: the subject selection cleared, the name reset).
    virtual void unitsDone() = 0;
};

// What to download: a competition year, or the subjects of a personal battery.
struct DownloadRequest {
    QString idConcorso; // the competition year; unused for a personal battery
    QString descrizione; // the battery's description (the competition's full title)
    bool personal = false;
    QString name; // the personal battery's name (TxtNome)
    core::ListaMaterie materie; // every subject, the selected ones with sel
};

// The download pass: for each unit (the competition year, or each selected subject) the request
// and its retry, the body read, the outcome checked, the records imported a slice per frame,
// the battery registered and made current.
class DownloadPass {
public:
    DownloadPass(engine::Network &network, const core::Config &config, DownloadScreen &screen);

    // The pass as a delayed step. The pass object must outlive it. A failure the pass did not
    // foresee ends it with a message too.
    engine::Step run(DownloadRequest request);

    bool inDownload() const { return running; }
    // The pass reached the end of its units (it stays true until the next pass).
    bool downloaded() const { return reachedEnd; }
    // Temp_Id_Concorso and Temp_Id_Materia of the unit being downloaded.
    const QString &idConcorso() const { return tempIdConcorso; }
    const QString &idMateria() const { return tempIdMateria; }

private:
    enum class Outcome { Next, End };
    engine::Step scaricaConcorsoMateria(DownloadRequest request);
    engine::Step unit(const QString &batteryId, const QString &descrizione,
                      const QString &subjectName, Outcome &outcome);
    engine::Step reportMissing();
    void startFromNewFile(const QString &batteryId);
    std::optional<core::Connection> openForImport(const QString &batteryId);
    bool registerBattery(const CurrentBattery &fresh, const QString &subjectName);
    void abortUnit(const QString &batteryId, bool storageFull);
    void discardBattery(const QString &batteryId, const QString &message,
                        const QString &type = QString());

    engine::Network &network;
    const core::Config &config;
    DownloadScreen &screen;
    bool running = false;
    bool reachedEnd = false;
    QString tempIdConcorso;
    QString tempIdMateria;
    CurrentBattery batteryAtStart; // when the pass started
    bool registrationFailedForSpace = false;
    QString passBattery; // the battery of the pass
    bool passMadeFile = false; // its file was made by this pass: the pass may delete it
};

} // namespace banks
