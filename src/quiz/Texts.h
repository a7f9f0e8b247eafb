#pragma once

#include <QString>

// The quiz screen's own texts, exactly as the user reads them.
namespace quiz::texts {

inline const QString tempoScaduto = QStringLiteral("Tempo scaduto. Simulazione terminata");
inline const QString nessunErrore = QStringLiteral("Non ci sono errori nelle risposte");
inline const QString connessioneMancante
    = QStringLiteral("Connessione mancante.\n\nQuesto quiz ha una immagine\n\nAttivare la "
                     "connessione e premere sull'immagine per scaricarla");

// Our own: a battery file that cannot be read or written.
inline const QString batteriaIlleggibile = QStringLiteral(
    "Impossibile leggere la batteria: il file manca o è danneggiato.\n\nScaricala di nuovo "
    "dal menu Batterie.");
inline const QString rispostaNonSalvata
    = QStringLiteral("La risposta non è stata salvata: il file della batteria non è scrivibile.");

} // namespace quiz::texts
