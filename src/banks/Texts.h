#pragma once

#include "banks/PersonalName.h"

#include <QString>

// The user-visible texts of the battery windows, exactly as the user reads them.
namespace banks::texts {

inline const QString attenzione = QStringLiteral("Attenzione");
inline const QString troppeBatterie
    = QStringLiteral("Hai superato il numero massimo di batterie scaricabili");
inline const QString anniGiaScaricati
    = QStringLiteral("Per questo Concorso sono già stati scaricati tutti i database");
inline const QString materieSelezionate = QStringLiteral("Materie selezionate:");
// Ours: the names already used cannot be read, so a new name cannot be checked against them.
inline const QString elencoIlleggibile = QStringLiteral(
    "Non è stato possibile leggere l'elenco delle tue batterie.\n\nRiprova più tardi.");
inline const QString avvisoImportazione = QStringLiteral(
    "[1d2cb2]In questa fase lo scorrimento della pagina potrebbe essere scattoso.\n\n"
    "Questo effetto durerà il tempo dell'importazione delle domande(1/2 minuti), al termine "
    "tornerà tutto fluido.\n\n"
    "Intanto ti consiglio di leggere questa guida, ti aiuterà a capire come preparati al "
    "meglio.\n\n");

// The personal battery: its name, its subjects.
inline const QString informazione = QStringLiteral("Informazione");
inline const QString nomeTroppoBreve = QStringLiteral("Nome troppo breve");
inline const QString nomeGiaUtilizzato = QStringLiteral("Nome già utilizzato");
inline const QString nomeTroppoLungo
    = QStringLiteral("Nome troppo lungo: al massimo %1 caratteri").arg(maxPersonalNameLength);
inline const QString nomeNonValido
    = QStringLiteral("Il nome non può contenere \"/\", \"\\\", \"..\" né caratteri di controllo");
inline const QString nessunaMateria = QStringLiteral("selezionare una o più materie");
inline const QString troppeMaterie
    = QStringLiteral("il numero massimo di materie selezionabili sono 15");

inline const QString connessioneMancante
    = QStringLiteral("Connessione mancante.\n\nAttivare la connessione");
inline const QString errore = QStringLiteral("Errore! ");
inline const QString databaseNonTrovato = QStringLiteral("Database non trovato!");
inline const QString copiaNonRiuscita = QStringLiteral(
    "Per scaricare altre Batterie di Quiz è necessario liberare spazio sul dispositivo");
inline const QString memoriaPiena = QStringLiteral(
    "Per scaricare la Batteria di Quiz è necessario liberare spazio sul dispositivo");
inline const QString tipoLiberareSpazio = QStringLiteral("liberareS2");
// A pass that fails for a reason other than the network or a full storage.
inline const QString importazioneNonRiuscita = QStringLiteral(
    "Errore durante l'importazione della Batteria di Quiz.\n\nRiprovare il download.");
inline const QString batteriaIlleggibile
    = QStringLiteral("La Batteria di Quiz presente sul dispositivo non può essere aperta.\n\n"
                     "Eliminarla dall'elenco delle batterie e scaricarla di nuovo.");
// The next-step button's caption after a pass: it tells whether a battery came in.
inline const QString avantiScaricata = QStringLiteral("Fatto! Inizia a esercitarti");
inline const QString avantiNonRiuscito = QStringLiteral("Download non riuscito");

inline const QString tipoElimina = QStringLiteral("elimBat");
inline const QString tipoElimina2 = QStringLiteral("elimBat2");
inline QString confermaElimina(const QString &descrizione)
{
    return QStringLiteral("ATTENZIONE!\n\nla BATTERIA\n\n") + descrizione
        + QStringLiteral("\n\nsarà ELIMINATA\n\nanche tutte le risposte e i dati statistici "
                         "relativi a questa batteria saranno azzerati\n\n Confermare?");
}
inline const QString confermaElimina2
    = QStringLiteral("ATTENZIONE!\n\nCONFERMARE L'ELIMINAZIONE DELLA BATTERIA?");

} // namespace banks::texts
