#pragma once

#include <QString>

namespace core {

// Database file name of a battery: "basedati_" + id + ".db", "basedati.db" for the main file.
// The name is always one file of the data folder: the characters of an id (a name the user
// typed) that could lead elsewhere or read back as others are written "%XX", as is "%".
QString NomeDB(const QString &idConcorso);
// Personal battery ids start with "pers_" (case-sensitive).
bool BatteriaPersonalizzata(const QString &id);
// The address of the one retry of a failed request: every "https" becomes "http".
QString NoSSL(const QString &address);

} // namespace core
