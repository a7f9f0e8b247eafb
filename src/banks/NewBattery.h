#pragma once

#include "banks/BankWindows.h"
#include "banks/DownloadPass.h"
#include "core/Config.h"
#include "engine/loop/Step.h"

#include <QString>
#include <memory>
#include <optional>

namespace banks {

class PersonalBattery;

// The way to a new battery, from the main screen's battery window: the kind dialog, body,
// competition and year lists, the summary with its download, and the guide; the personal
// battery's name and subject dialogs are its PersonalBattery's.
class NewBattery : public BankPart, private DownloadScreen {
public:
    explicit NewBattery(mainmenu::MenuMain &menu);
    ~NewBattery() override;

    // The chain's state.
    QString Last_Ente;
    QString Temp_Id_Concorso;
    QString Temp_Id_Materia;
    QString Last_Des_Concorso; // the description of the battery to download
    bool inSelMateria = false;
    bool Downloaded = false;
    bool FlagdaMain = false;

    bool inDownload() const { return pass && pass->inDownload(); }

    void created() override;

    // The steps the personal battery's dialogs lead to.
    void ApreMessageBat_Nome();
    void InitRiepilogo(const QString &row);

private:
    void ApreMessageBat_Selez();
    void BackMessageBat_Selez();
    void ApreMessageBat_Ente();
    void BackMessageBat_Ente();
    void ApreMessageBat_Concorso();
    void BackMessageBat_Concorso();
    void ApreMessageBat_Anno();
    void BackMessageBat_Anno();
    void ApreMessageBat_Riepilogo();
    void BackMessageBat_Riepilogo();
    void ApreMessageBat_Descrizione();
    void BackMessageBat_Descrizione();
    void BackMessageBat_Nome();
    engine::Step initEnte();
    engine::Step initConcorso(QString ente);
    engine::Step initAnno(QString name);
    engine::Step initRiepilogo(QString id);

    // The download.
    void ScaricaConcorso();
    void PremiPulsanteAvanti();
    // The summary's close also hides the next-step button and empties the bar.
    void closeSummary();

    // DownloadScreen
    void mostra(const QString &widget, bool visibile) override;
    void barra(double valore) override;
    void etichettaBarra(const QString &testo) override;
    void messaggio(const QString &testo) override;
    void attenzione(const QString &testo, const QString &tipo) override;
    void schermoAcceso(bool sempre) override;
    void batteriaCorrente(const CurrentBattery &corrente) override;
    void ricostruisciElenco() override;
    void suonoSuperato() override;
    void unitaFinite() override;

    core::Config config;
    std::unique_ptr<DownloadPass> pass;
    std::unique_ptr<PersonalBattery> personal;
    bool registrata = false; // the pass running or ended registered a battery
    std::optional<int> clessidraDepth; // the hourglass's own depth, above every window
};

} // namespace banks
