#pragma once

#include <QString>

namespace quizmenu {

// What the back key does on the quiz menu: the statistics window closes first, then the topic
// window; otherwise the screen is left for the main menu (an open pre-quiz window or message
// box does not hold it).
inline QString backKeyAction(bool statisticsOnScreen, bool topicsOnScreen)
{
    if (statisticsOnScreen)
        return QStringLiteral("BackStat");
    if (topicsOnScreen)
        return QStringLiteral("BackPerArgomento");
    return QStringLiteral("Back");
}

} // namespace quizmenu
