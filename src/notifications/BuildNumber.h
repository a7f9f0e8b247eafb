#pragma once

#include <QString>

namespace notifications {

// The application's version as a whole number (its build number: major × 10000 + minor × 100
// + patch, unless the build gives BORAVIA_BUILD_NUMBER), which the "upgrade" function compares.
QString buildNumber();

} // namespace notifications
