#pragma once

#include "core/Database.h"
#include "core/Records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The catalogue of competitions in the main database, as the dialogs of a new battery walk it:
// bodies, the competitions of a body, the years of a competition, the title of one year.
namespace banks {

// No more batteries than this can be on the device.
inline constexpr int maxBatteries = 15;

// The bodies that hold competitions (id_ente and ente filled), in the database's order.
QList<core::CONCORSI> bodies(core::Connection &main);

// The competition names of a body.
QStringList competitionsOfBody(core::Connection &main, const QString &bodyId);

// The years of a competition (id, anno, name filled) ordered by year, leaving out those whose
// id is among `alreadyDownloaded`, the batteries already on the device.
QList<core::CONCORSI> yearsToDownload(core::Connection &main, const QString &bodyId,
                                      const QString &name, const QStringList &alreadyDownloaded);

// The full title of a competition year; std::nullopt when the catalogue has no such id.
std::optional<QString> competitionTitle(core::Connection &main, const QString &id);

// The competition a subject of a personal battery is downloaded from: the first one that offers
// it (sel = 1); "" when none does.
QString competitionOfSubject(core::Connection &main, const QString &idMateria);

// How many batteries are registered on the device.
int batteryCount(core::Connection &main);

// Another battery can be started while fewer than the maximum exist (so the last one can be
// started while 14 exist).
inline bool canAddBattery(int batteries)
{
    return batteries < maxBatteries;
}

} // namespace banks
