#pragma once

#include "core/Database.h"
#include "core/Records.h"

#include <QList>
#include <QString>
#include <optional>

namespace core {
class GlobalGen;
}

// The batteries on the device: their rows in the main database (SCARICATI, and
// SCARICATI_MATERIE for the subjects of a personal battery), their files in the data folder,
// and which of them is the current one.
namespace banks {

// Registers a battery, or gives an existing one its new description.
void registraBatteria(core::Connection &main, const QString &id, const QString &descrizione);
// Registers one subject of a personal battery and the competition it was taken from.
void registraMateria(core::Connection &main, const QString &id, const QString &idMateria,
                     const QString &idConcorsoReale, const QString &name);
// Every battery, ordered by description in the database's text order.
QList<core::SCARICATI> elencoBatterie(core::Connection &main);
// Whether SCARICATI lists the battery.
bool batteriaElencata(core::Connection &main, const QString &id);
// The rows of a battery in both tables, in one transaction.
void rimuoviRegistrazione(core::Connection &main, const QString &id);

// Opens a battery's file, creating it from the packaged template when it does not exist;
// std::nullopt when the copy failed (the state's DatabaseNonCopiato is then raised).
std::optional<core::Connection> apriBatteria(const QString &id);

// What an existing battery file offers an import: its question table, none (an empty file, or
// a database without it: nothing of the user's to keep, a fresh copy of the template can take its
// place), or nothing readable (not a database, damaged, locked).
enum class BatteryFileState { Usable, WithoutQuestionTable, Unreadable };
BatteryFileState batteryFileState(core::Connection &battery);

// The path of a battery's database file.
QString fileBatteria(const QString &id);
// Deletes a battery's file (a missing one is no error) together with its journal, its
// write-ahead log and the log's index, which SQLite would otherwise play into a later file of
// the same name. False, with a log line, when a file exists and cannot be removed.
bool eliminaFileBatteria(const QString &id);

// The current battery, as the plain preferences "Last_Id_Concorso" and "Last_Des_Concorso"
// keep it; an empty id means none.
struct CurrentBattery {
    QString id;
    QString descrizione;

    static CurrentBattery load();
    // Writes both preferences; false when the store could not be written.
    bool save() const;
    bool operator==(const CurrentBattery &) const = default;
};

// Deletes a battery: its file, then its rows in the main database. When it was the current
// battery, there is no current battery afterwards. Returns the current battery after the
// deletion. Throws core::DbError when the main database fails; the file is gone by then.
CurrentBattery eliminaBatteria(core::Connection &main, const QString &id,
                               const CurrentBattery &corrente);

// The number of questions of a battery; std::nullopt when its file is missing or unreadable
// (a missing file is not created by asking).
std::optional<int> numeroDomande(const QString &id);

// The settings' check of the exam size (mainmenu::VerificaNumeroDomande) against the current
// battery (none: always true): a smaller battery lowers the exam size to its question count and
// the answer is false. An empty battery, or one that cannot be read, is not held against n.
bool VerificaNumeroDomande(core::GlobalGen &state, const QString &idCorrente, int n);

} // namespace banks
