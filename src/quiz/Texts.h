#pragma once

#include <QString>

// The quiz screen's own texts, exactly as the user reads them.
namespace quiz::texts {

inline const QString tempoScaduto = QStringLiteral("Tempo scaduto. Simulazione terminata");
inline const QString nessunErrore = QStringLiteral("Non ci sono errori nelle risposte");
inline const QString nessunQuiz = QStringLiteral("Non è stato eseguito nessun quiz");
inline const QString connessioneMancante
    = QStringLiteral("Connessione mancante.\n\nQuesto quiz ha una immagine\n\nAttivare la "
                     "connessione e premere sull'immagine per scaricarla");
inline const QString vediRisultati = QStringLiteral("Vuoi Vedere i risultati dei Quiz?");
inline const QString vediRisultatiPratica = QStringLiteral("Vuoi Vedere i risultati dei quiz?");
inline const QString ilTempoEScaduto = QStringLiteral("Il tempo è scaduto");
inline const QString tornareAlMenu = QStringLiteral("Tornare al menu Quiz?");
inline const QString vuoiTornareAlMenu = QStringLiteral("Vuoi Tornare al menu Quiz?");
// The hand-in question: the missing answers go between the two parts.
inline const QString nonTerminata1
    = QStringLiteral("La simulazione esame non è ancora terminata, mancano ");
inline const QString nonTerminata2 = QStringLiteral(" risposte\n\nconsegnane comunque?");

// Our own: a battery file that cannot be read or written.
inline const QString batteriaIlleggibile = QStringLiteral(
    "Impossibile leggere la batteria: il file manca o è danneggiato.\n\nScaricala di nuovo "
    "dal menu Batterie.");
inline const QString rispostaNonSalvata
    = QStringLiteral("La risposta non è stata salvata: il file della batteria non è scrivibile.");

} // namespace quiz::texts
