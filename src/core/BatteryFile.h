#pragma once

#include "core/Database.h"

#include <QString>
#include <optional>

namespace core {

// The database of a battery that is on the device. Unlike Basedati, a battery file is never
// made from the template here: a battery whose file has gone (deleted outside the application,
// a failed restore) must be told apart from a battery with no questions. The main file (id "")
// is opened through Basedati, which provisions it as usual.
struct BatteryOpening {
    enum class Outcome { Opened, Missing, Failed };
    Outcome outcome = Outcome::Failed;
    std::optional<Connection> con;

    bool opened() const { return outcome == Outcome::Opened; }
    bool missing() const { return outcome == Outcome::Missing; }
};

// A battery file opened here has the indexes of its subject-filtered counts and question
// sets: (idmateria, indice) and (idmateria, preferito). The template carries them; a file made
// from an older template gains them the first time it is opened (a file that cannot take them
// is still read, more slowly).
BatteryOpening openBattery(const QString &id);

// Forgets a battery whose file is missing: its rows in SCARICATI and SCARICATI_MATERIE of the
// main database and, when it is the current battery, the current battery itself (the plain
// preferences "Last_Id_Concorso" and "Last_Des_Concorso" become ""). False, with a log line,
// when the main database could not be written.
bool forgetMissingBattery(const QString &id);

} // namespace core
