#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The name the user gives a personal battery. It becomes part of the battery's id ("pers_" +
// name) and of its file name, so it is held to what a file name of the data folder can carry.
namespace banks {

// A name longer than this is refused. Every character takes at most 3 bytes in the file name
// (a pair of surrogates takes 4 for two, "%" is written "%25"), so the longest name keeps
// "basedati_pers_" + name + ".db-journal" well under the file systems' 255 bytes.
inline constexpr int maxPersonalNameLength = 60;

// The name as it is used: the typed text without the blanks around it.
QString personalName(const QString &typed);

// Why the typed text cannot name a new personal battery, as the user reads it; nullopt when it
// can. `registered` holds the ids of the batteries on the device: a personal battery of the same
// name, whatever its letter case, makes the name used ("Mia" and "mia" would share one file on a
// file system that ignores case).
std::optional<QString> personalNameRefusal(const QString &typed, const QStringList &registered);

} // namespace banks
