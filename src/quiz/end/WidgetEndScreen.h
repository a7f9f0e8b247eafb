#pragma once

#include "engine/ui/Widget.h"
#include "quiz/end/EndScreen.h"

namespace engine {
class Controller;
}

namespace quiz::end {

// The end of the quiz drawn with the quiz screen's widgets: the message box, the result window
// MessageEsito and the report window MessageError, found by their names in the scene.
class WidgetEndScreen : public EndScreen {
public:
    explicit WidgetEndScreen(engine::Controller &controller);

    // The screen's start for its end: LblId hidden; LblConcorso hidden for a personal battery;
    // testoPuoiContinuare only in practice; the share of the questions done only in an exam;
    // the three windows and the box's pictures hidden.
    void prepara(bool esame, bool personale);

    void suona(Suono suono) override;
    void clessidra(bool visibile) override;
    void mostraBox(const BoxLook &look) override;
    void okAbilitato(bool abilitato) override;
    void chiudiBox() override;
    void nascondiBox() override;
    void mostraPuoiContinuare(bool visibile) override;
    void figureEsito(const ResultLabels &labels, const QString &tempoImpiegato,
                     const QString &frase, bool esame) override;
    void mostraEsito() override;
    void chiudiEsito() override;
    void nascondiEsito() override;
    void mostraSegnalazione(const ReportLabels &labels) override;
    void chiudiSegnalazione() override;
    void nascondiSegnalazione() override;
    FaultKinds difetti() const override;
    QString descrizione() const override;
    void svuotaDescrizione() override;
    void caricaMenuQuiz() override;

private:
    engine::Widget w(const char *name) const;

    engine::Controller &controller;
};

} // namespace quiz::end
