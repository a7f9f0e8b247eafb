#pragma once

#include <QString>

namespace core {

// Database file name of a battery: "basedati.db" for the main file.
QString NomeDB(const QString &idConcorso);
// Personal battery ids start with "pers_" (case-sensitive).
bool BatteriaPersonalizzata(const QString &id);
// The address of the one retry of a failed request: every "https" becomes "http".
QString NoSSL(const QString &address);

} // namespace core
