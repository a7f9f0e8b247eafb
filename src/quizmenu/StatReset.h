#pragma once

#include "engine/loop/Step.h"

#include <QString>

namespace quizmenu {

class MenuQuiz;

// The reset of the battery's answers and statistics from the statistics window: a first
// confirmation, a second one in red, then the reset itself, the window filled again from the
// emptied battery and the message that it is done. Nothing computed before it is shown after
// it: the pre-quiz counters count again and the per-subject figures are worked out anew. While
// a reset runs (until its message shows) another one cannot start.
class StatReset {
public:
    static inline const QString tipoPrimo = QStringLiteral("resetStat");
    static inline const QString tipoSecondo = QStringLiteral("resetStat2");

    explicit StatReset(MenuQuiz &menu);

    void resetStat();
    engine::Step resetStat2();
    // OK on the second confirmation.
    void resetta();
    bool running() const { return inCorso; }

private:
    engine::Step finish(bool done);

    MenuQuiz &menu;
    bool inCorso = false;
};

} // namespace quizmenu
