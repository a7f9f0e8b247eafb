#pragma once

#include "core/Records.h"

#include <QList>
#include <QString>

namespace core {
class Connection;
}

namespace quizmenu {

// The icon name of a subject from its name in lower case: the first row of the icon table
// with a keyword contained in the name; "Diagramma" when none is.
QString nomeImm(const QString &lowerCaseName);

// The icon resource of a subject name as shown: "Img/Quiz/img" + the icon name of the name
// lower-cased by Unicode's rules, so "ATTUALITÀ" is "attualità". The resource keeps the icon
// name's case ("Img/Quiz/imgletteratura").
QString iconResource(const QString &subjectName);

// The subjects of a battery from the main database, ordered by name: a competition's rows of
// MATERIE_CONCORSI, or for a personal battery ("pers_" …) the rows of the (competition,
// subject) pairs it was composed from. Throws core::DbError.
QList<core::MATERIE_CONCORSI> subjectsOf(core::Connection &main, const QString &batteryId);

} // namespace quizmenu
