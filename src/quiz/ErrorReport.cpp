/*
 * Opens and closes the error-report window. Hiding it comes half a second after the Chiudi
 * trigger, and a count of openings ties that delayed step to the opening it belongs to.
 */
#include "quiz/ErrorReport.h"

#include "core/GlobalGen.h"
#include "engine/loop/Waits.h"
#include "quiz/Global.h"

namespace quiz {

ErrorReport::ErrorReport(Global &screen)
    : screen(screen)
{
}

void ErrorReport::ApreMessaggiError()
{
    screen.suona(screen.g().SuonoApreFinestra);
    ++openings;
    screen.find(QStringLiteral("MessageError")).setActive(true);
    screen.find(QStringLiteral("LblId"))
        .setText(QStringLiteral("Numero domanda: ") + QString::number(screen.run().RecordId));
}

void ErrorReport::BackDaError()
{
    screen.suona(screen.g().SuonoChiudeScena);
    screen.find(QStringLiteral("MessageError")).trigger(QStringLiteral("Chiudi"));
    screen.start(closing(openings));
}

engine::Step ErrorReport::closing(int opening)
{
    co_await engine::waitSeconds(attesaChiusura);
    // If the window is reopened during the wait, openings is 2 while opening is 1, so the old step
    // leaves the new window up.
    if (opening == openings)
        screen.find(QStringLiteral("MessageError")).setActive(false);
}

} // namespace quiz
