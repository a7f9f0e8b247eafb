/*
 * Returns the BORAVIA_BUILD_NUMBER text that was fixed when the program was compiled.
 */
#include "notifications/BuildNumber.h"

namespace notifications {

QString buildNumber()
{
    return QStringLiteral(BORAVIA_BUILD_NUMBER);
}

} // namespace notifications
