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
    virtual void mostra(const QString &widget, bool visibile) = 0;
    virtual void barra(double valore) = 0;
    virtual void etichettaBarra(const QString &testo) = 0;
    // The message box with OK alone, its title unchanged.
    virtual void messaggio(const QString &testo) = 0;
    // The one-button message titled "Attenzione" of a message type, without the error sound.
    virtual void attenzione(const QString &testo, const QString &tipo) = 0;
    virtual void schermoAcceso(bool sempre) = 0;
    // The current battery changed (stored in the preferences already): the screen's fields and
    // LabelBatteriaSelezionata.
    virtual void batteriaCorrente(const CurrentBattery &corrente) = 0;
    // The battery list changed: rebuild it (initBatterie).
    virtual void ricostruisciElenco() = 0;
    virtual void suonoSuperato() = 0;
    // The end of the units (step 9's screen part: the subject selection cleared, the name reset).
    virtual void unitaFinite() = 0;
};

// What to download: a competition year, or the subjects of a personal battery.
struct DownloadRequest {
    QString idConcorso; // the competition year; unused for a personal battery
    QString descrizione; // the battery's description (the competition's full title)
    bool personale = false;
    QString nome; // the personal battery's name (TxtNome)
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
    enum class Esito { Prossima, Fine };
    engine::Step scaricaConcorsoMateria(DownloadRequest request);
    engine::Step unita(const QString &idBatteria, const QString &descrizione,
                       const QString &nomeMateria, Esito &esito);
    engine::Step segnala();
    void partiDaFileNuovo(const QString &idBatteria);
    std::optional<core::Connection> apriPerImportazione(const QString &idBatteria);
    bool registra(const CurrentBattery &nuova, const QString &nomeMateria);
    void interrompi(const QString &idBatteria, bool memoriaPiena);
    void scartaBatteria(const QString &idBatteria, const QString &messaggio,
                        const QString &tipo = QString());

    engine::Network &network;
    const core::Config &config;
    DownloadScreen &screen;
    bool running = false;
    bool reachedEnd = false;
    QString tempIdConcorso;
    QString tempIdMateria;
    CurrentBattery correnteIniziale; // when the pass started
    bool registrazioneFallitaPerSpazio = false;
    QString idPasso; // the battery of the pass
    bool fileDelPasso = false; // its file was made by this pass: the pass may delete it
};

} // namespace banks
