/*
 * Refuses every activity start by throwing an error that spells out the intent.
 */
#include "notifications/Activities.h"

#include <stdexcept>

namespace notifications {

void NoActivities::startActivity(const Intent &intent)
{
    throw std::runtime_error(QStringLiteral("No Activity found to handle Intent { act=%1 cat=[%2] "
                                            "dat=%3 flg=0x%4 }")
                                 .arg(intent.action, intent.category, intent.data)
                                 .arg(intent.flags, 0, 16)
                                 .toStdString());
}

} // namespace notifications
