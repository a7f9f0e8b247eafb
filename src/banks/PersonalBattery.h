#pragma once

#include "banks/BankWindows.h"

#include <QString>

namespace banks {

class NewBattery;

// The personal battery's dialogs on the main screen: its name, then its subjects in a list of
// seven recycled rows over every subject of the catalogue, with a search and a filter for the
// selected ones, and the confirmation that leads to the chain's summary.
class PersonalBattery : public BankPart {
public:
    PersonalBattery(mainmenu::MenuMain &menu, NewBattery &chain);

    // Installs the list's row callback and binds the rows' toggles.
    void created() override;

    // The battery's name as the last accepted check left it (trimmed).
    const QString &name() const { return acceptedName; }

    // True while a row is filled, so that setting its toggle does not write back.
    bool flagMat = false;

private:
    void ApreMessageBat_Materia();
    void BackMessageBat_Materia();
    void SelezionaMateria();
    void SelezioneMultiplaMateria(const engine::Widget &cell);
    void RicercaMateria();
    void ElaboraRicercaMateria();
    void EliminaRicerca();
    void SoloSelezionato();
    void InitDMateria();
    void ResetSelezioneMateria();

    void InitGridInfinito();
    void SetItemData(const engine::Widget &row, int wrapIndex, int realIndex);
    void setElementoGridInfinito(const engine::Widget &row, int index);
    void ColoraElemento(const engine::Widget &row) const;
    // ChkSoloSel off without running its handler: the list is being rebuilt already.
    void soloSelezionatoOff() const;

    NewBattery &chain;
    QString acceptedName;
};

} // namespace banks
