#pragma once

#include "banks/PersonalName.h"

#include <QString>

// The user-visible texts of the battery windows, exactly as the user reads them.
namespace banks::texts {

inline const QString warningTitle = QStringLiteral("Attenzione");
inline const QString tooManyBatteries
    = QStringLiteral("Hai superato il numero massimo di batterie scaricabili");
inline const QString allYearsDownloaded
    = QStringLiteral("Per questo Concorso sono già stati scaricati tutti i database");
inline const QString selectedSubjects = QStringLiteral("Materie selezionate:");
// Ours: what an empty subject list says, after a search or with only the chosen ones shown.
inline const QString noSubjectFound = QStringLiteral("Nessuna materia trovata");
inline const QString noSubjectChosen = QStringLiteral("Nessuna materia selezionata");
// Ours: the names already used cannot be read, so a new name cannot be checked against them.
inline const QString unreadableList = QStringLiteral(
    "Non è stato possibile leggere l'elenco delle tue batterie.\n\nRiprova più tardi.");
inline const QString importNotice = QStringLiteral(
    "[1d2cb2]In questa fase lo scorrimento della pagina potrebbe essere scattoso.\n\n"
    "Questo effetto durerà il tempo dell'importazione delle domande(1/2 minuti), al termine "
    "tornerà tutto fluido.\n\n"
    "Intanto ti consiglio di leggere questa guida, ti aiuterà a capire come preparati al "
    "meglio.\n\n");

// The personal battery: its name, its subjects.
inline const QString informationTitle = QStringLiteral("Informazione");
inline const QString nameTooShort = QStringLiteral("Nome troppo breve");
inline const QString nameInUse = QStringLiteral("Nome già utilizzato");
inline const QString nameTooLong
    = QStringLiteral("Nome troppo lungo: al massimo %1 caratteri").arg(maxPersonalNameLength);
inline const QString nameInvalid
    = QStringLiteral("Il nome non può contenere \"/\", \"\\\", \"..\" né caratteri di controllo");
inline const QString noSubjectSelected = QStringLiteral("selezionare una o più materie");
inline const QString tooManySubjects
    = QStringLiteral("il numero massimo di materie selezionabili sono 15");

inline const QString noConnection
    = QStringLiteral("Connessione mancante.\n\nAttivare la connessione");
inline const QString errorPrefix = QStringLiteral("Errore! ");
inline const QString databaseNotFound = QStringLiteral("Database non trovato!");
inline const QString copyFailed = QStringLiteral(
    "Per scaricare altre Batterie di Quiz è necessario liberare spazio sul dispositivo");
inline const QString storageFull = QStringLiteral(
    "Per scaricare la Batteria di Quiz è necessario liberare spazio sul dispositivo");
inline const QString freeSpaceType = QStringLiteral("liberareS2");
// A pass that fails for a reason other than the network or a full storage.
inline const QString importFailed = QStringLiteral(
    "Errore durante l'importazione della Batteria di Quiz.\n\nRiprovare il download.");
inline const QString unreadableBattery
    = QStringLiteral("La Batteria di Quiz presente sul dispositivo non può essere aperta.\n\n"
                     "Eliminarla dall'elenco delle batterie e scaricarla di nuovo.");
// The next-step button's caption after a pass: it tells whether a battery came in.
inline const QString nextAfterDownload = QStringLiteral("Fatto! Inizia a esercitarti");
inline const QString nextAfterFailure = QStringLiteral("Download non riuscito");

inline const QString deleteType = QStringLiteral("elimBat");
inline const QString deleteAgainType = QStringLiteral("elimBat2");
inline QString deleteConfirmation(const QString &descrizione)
{
    return QStringLiteral("ATTENZIONE!\n\nla BATTERIA\n\n") + descrizione
        + QStringLiteral("\n\nsarà ELIMINATA\n\nanche tutte le risposte e i dati statistici "
                         "relativi a questa batteria saranno azzerati\n\n Confermare?");
}
inline const QString deleteConfirmationAgain
    = QStringLiteral("ATTENZIONE!\n\nCONFERMARE L'ELIMINAZIONE DELLA BATTERIA?");

} // namespace banks::texts
