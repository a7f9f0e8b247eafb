#pragma once

#include <QString>

namespace core {
class Connection;
}

namespace quizmenu {

// The reset of a battery's answers and statistics: every question back to never answered (its
// favourite mark kept), every stored simulation gone, in one transaction, so that a failure
// leaves the file as it was; then the battery's counters of simulations and exam sheets at 0
// and the mark that the statistics were reset. Throws core::DbError (nothing changed then).
void resetAnswersAndStatistics(core::Connection &battery, const QString &batteryId);

} // namespace quizmenu
