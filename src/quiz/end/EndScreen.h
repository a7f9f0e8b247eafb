#pragma once

#include "quiz/end/ErrorReport.h"
#include "quiz/end/Figures.h"

#include <QString>

// What the end of the quiz shows: the message box, the result window and the error report
// window. The quiz screen draws it with its widgets; tests record it.
namespace quiz::end {

enum class Suono { ApreFinestra, ChiudeFinestra, ChiudeScena, Errore, OK, QuizSuperato };

// The picture of the message box: none, the score sprite "punti" in green (the practice result
// question), or the picture of the review request (ImmagineMsgBox5s).
enum class BoxPicture { Nessuna, Punti, Recensione };

// How the message box looks when it opens.
struct BoxLook {
    QString testo;
    bool dueBottoni = false; // OK moved left and Annulla shown; otherwise OK alone, centred
    BoxPicture immagine = BoxPicture::Nessuna;
    // The review request's colours: the window white, OK green, Annulla grey (otherwise the
    // window white and the buttons black).
    bool coloriRecensione = false;

    bool operator==(const BoxLook &) const = default;
};

class EndScreen {
public:
    virtual ~EndScreen() = default;

    virtual void suona(Suono suono) = 0;
    virtual void clessidra(bool visibile) = 0;

    // The message box (MessageBox): shown with this look and OK enabled; a box already open
    // takes the new look.
    virtual void mostraBox(const BoxLook &look) = 0;
    virtual void okAbilitato(bool abilitato) = 0;
    // Fires "Chiudi" on the box's animator; nascondiBox ends the close: colours back, hidden.
    virtual void chiudiBox() = 0;
    virtual void nascondiBox() = 0;

    // The result window (MessageEsito).
    virtual void mostraPuoiContinuare(bool visibile) = 0; // testoPuoiContinuare
    // The figures of a run: the labels, the time taken (StatisticheLblTimer), the closing
    // sentence (PromossoBocciatoMess), and the exam or practice layout of the score group.
    virtual void figureEsito(const ResultLabels &labels, const QString &tempoImpiegato,
                             const QString &frase, bool esame)
        = 0;
    virtual void mostraEsito() = 0;
    virtual void chiudiEsito() = 0; // "Chiudi" on its animator
    virtual void nascondiEsito() = 0;

    // The error report window (MessageError).
    virtual void mostraSegnalazione(const ReportLabels &labels) = 0;
    virtual void chiudiSegnalazione() = 0; // "Chiudi" on its animator
    virtual void nascondiSegnalazione() = 0;
    virtual FaultKinds difetti() const = 0;
    virtual QString descrizione() const = 0; // OggettoMessaggio, as typed
    virtual void svuotaDescrizione() = 0;

    // Loads the scene "MenuQuiz".
    virtual void caricaMenuQuiz() = 0;
};

} // namespace quiz::end
