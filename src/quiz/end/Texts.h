/*
 * Holds the Italian wording that the message box, the result and the error report show. Most
 * entries are constants; the two functions build a sentence around a number. The texts carry no
 * behaviour: the type given along with them decides what OK does.
 */
#pragma once

#include <QString>

// The texts of the end of the quiz screen, exactly as the user reads them.
namespace quiz::end::texts {

// The result.
inline const QString vediRisultati = QStringLiteral("Vuoi Vedere i risultati dei Quiz?");
// For the result button in practice; vediRisultati belongs to the automatic offer after the last
// answer.
inline const QString vediRisultatiPratica = QStringLiteral("Vuoi Vedere i risultati dei quiz?");
// Shown with the error sound when practice has no answers yet.
inline const QString nessunQuiz = QStringLiteral("Non è stato eseguito nessun quiz");
// The caller passes the questions of the run minus the answers given, and only when that is above
// 0.
inline QString consegnaComunque(int mancano)
{
    return QStringLiteral("La simulazione esame non è ancora terminata, mancano ")
        + QString::number(mancano) + QStringLiteral(" risposte\n\nconsegnane comunque?");
}
// A localised term.
inline const QString tempoScaduto = QStringLiteral("Il tempo è scaduto");
// The first two labels of the score group in practice, where it shows the time.
inline const QString praticaQuiz = QStringLiteral("quiz");
inline const QString praticaSvoltiIn = QStringLiteral("svolti in");

// Leaving.
inline const QString tornareAlMenu = QStringLiteral("Tornare al menu Quiz?");
// Asked on leaving once the questions are all answered, after a review request if one was due;
// tornareAlMenu is for a run still open.
inline const QString vuoiTornareAlMenu = QStringLiteral("Vuoi Tornare al menu Quiz?");

// The error report.
inline const QString concorso = QStringLiteral("Concorso: ");
// The space at the end is part of the label, so a value can follow it directly.
inline const QString materia = QStringLiteral("Materia: ");
inline const QString numeroDomanda = QStringLiteral("Numero domanda: ");
inline const QString inserireMessaggio = QStringLiteral("Inserire Il messaggio");
inline const QString messaggioBreve = QStringLiteral("Messaggio troppo breve");
// The limit is written out in the sentence, so a change to the allowed length must be made here
// too.
inline const QString messaggioLungo
    = QStringLiteral("Messaggio troppo lungo: si possono inviare al massimo 7000 caratteri");
// Localised terms.
inline const QString segnalazioneInviata = QStringLiteral("Segnalazione inviata");
inline const QString messaggioNonInviato
    = QStringLiteral("Messaggio Non Inviato, controllare la connessione dati");

// The help texts of the result window. The score's names the points per right answer.
inline QString helpPunti(const QString &puntiQuiz)
{
    // The number arrives already formatted and the spaces around it belong to the literals: "0,1"
    // gives "moltiplicando 0,1 per il numero".
    return QStringLiteral("PUNTEGGIO OTTENUTO\n\nè il punteggio ottenuto moltiplicando ")
        + puntiQuiz
        + QStringLiteral(" per il numero di risposte corrette nell'ultima esercitazione o "
                         "simulazione\n\n\n(per cambiare questo valore andare in impostazioni)");
}
// A help text starts with a title in capitals, set off from the explanation by an empty line.
inline const QString helpTempo = QStringLiteral(
    "TEMPO IMPIEGATO\n\nè il tempo impiegato per rispondere ai quiz in questa esercitazione o "
    "simulazione");
inline const QString helpQuizSvolti = QStringLiteral(
    "QUIZ SVOLTI\n\nsono il totale di quiz eseguiti in questa esercitazione o simulazione");
// The base is the questions of the run: 30 answered of 40 gives 75.
inline const QString helpQuizSvoltiP = QStringLiteral(
    "PERCENTUALE QUIZ SVOLTI\n\npercentuale dei quiz eseguiti sul totale simulazione esame");
inline const QString helpQuizEsattiP
    = QStringLiteral("PERCENTUALE QUIZ ESATTI\n\npercentuale dei quiz esatti sul totale svolti in "
                     "questa esercitazione o simulazione");
// Here the base is the answers given, so questions left open do not lower or raise it.
inline const QString helpQuizErratiP
    = QStringLiteral("PERCENTUALE QUIZ ERRATI\n\npercentuale dei quiz errati sul totale svolti in "
                     "questa esercitazione o simulazione");
inline const QString helpQuizEsatti
    = QStringLiteral("QUIZ ESATTI TOTALI\n\nsono il totale dei quiz eseguiti con risposta esatta "
                     "in questa esercitazione o simulazione");
// Two right answers in a row, this time's included; the riconfermati below need three.
inline const QString helpQuizConfermati = QStringLiteral(
    "QUIZ ESATTI E CONFERMATI\n\nsono il totale dei quiz eseguiti con risposta esatta "
    "quest'ultima volta e la volta precedente\n\n\nè consigliabile ripetere ancora 1 volta i quiz");
inline const QString helpQuizRiConfermati = QStringLiteral(
    "QUIZ ESATTI E RICONFERMATI\n\nsono il totale dei quiz eseguiti con risposta esatta "
    "quest'ultima volta e le due volte precedenti\n\n\nquesti quiz potrebbero non essere più "
    "ripetuti");
// Answers given minus right ones: 30 answered with 21 right makes 9, and the unanswered are not
// counted as errors.
inline const QString helpQuizErrati = QStringLiteral(
    "QUIZ ERRATI\n\nsono il totale dei quiz eseguiti con risposta errata in questa esercitazione "
    "o simulazione\n\n\nè consigliabile ripetere i quiz");

} // namespace quiz::end::texts
