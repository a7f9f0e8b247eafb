#pragma once

#include "banks/DownloadPass.h"
#include "engine/loop/Step.h"
#include "engine/ui/Widget.h"
#include "mainmenu/Part.h"

#include <QColor>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

namespace mainmenu {
class MenuMain;
}

namespace banks {

// The question-bank windows of the main screen: the battery list (selection, deletion), the
// dialogs of a new battery (kind, body, competition, year, summary, guide) and the download.
class Banche : public mainmenu::Part, private DownloadScreen {
public:
    explicit Banche(mainmenu::MenuMain &menu);
    ~Banche() override;

    // The chain's state.
    QString Last_Ente;
    QString Temp_Id_Concorso;
    QString Temp_Id_Materia;
    QString Last_Des_Concorso; // the description of the battery to download
    bool inSelMateria = false;
    bool Downloaded = false;
    bool FlagdaMain = false;
    QString BatDaEliminare;

    bool inDownload() const { return pass && pass->inDownload(); }

    void update() override;

private:
    // The battery list.
    void ApreBatterie();
    void BatterieEsci();
    engine::Step initBatterie();
    void SelezionaBatteria(const engine::Widget &row);
    void EliminaBatteria(const engine::Widget &row);
    engine::Step ConfermaEliminaBatteria();
    engine::Step EsegueEliminaBatteria();

    // The chain of a new battery.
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
    void ApreMessageBat_Nome();
    void BackMessageBat_Nome();
    void BackMessageBat_Materia();
    engine::Step initEnte();
    engine::Step initConcorso(QString ente);
    engine::Step initAnno(QString name);
    engine::Step initRiepilogo(QString id);
    engine::Step dopoNessunAnno();

    // The download.
    void ScaricaConcorso();
    void PremiPulsanteAvanti();

    // The close of a dialog of the chain: "Chiudi", 0.5 s, hidden, the back key re-armed.
    void chiudiDialogo(const QString &finestra, std::function<void()> poi = {});
    void chiudiRiepilogo();
    void riempiElenco(const QString &griglia, const QString &nome, const QString &etichetta,
                      std::function<void(const engine::Widget &)> azione);
    void svuota(const QString &griglia);
    void ridisponi(const QString &griglia, const QString &scorrimento);
    engine::Widget w(const QString &name) const;
    void apri(const QString &finestra);

    // DownloadScreen
    void mostra(const QString &widget, bool visibile) override;
    void barra(double valore) override;
    void etichettaBarra(const QString &testo) override;
    void messaggio(const QString &testo) override;
    void attenzione(const QString &testo, const QString &tipo) override;
    void schermoAcceso(bool sempre) override;
    void batteriaCorrente(const BatteriaCorrente &corrente) override;
    void ricostruisciElenco() override;
    void suonoSuperato() override;
    void unitaFinite() override;

    mainmenu::MenuMain &menu;
    core::Config config;
    std::unique_ptr<DownloadPass> pass;
    std::optional<std::pair<QColor, QColor>> coloriAnnulla; // to restore after the red box
};

} // namespace banks
