/*
 * Decides what a press of the back key does: press() walks the table from the top, asks the caller
 * whether each window is on screen, and hands the first match's action back to the caller to run.
 * It knows windows and actions only by name.
 */
#include "mainmenu/BackKeyTable.h"

namespace mainmenu {

const QList<BackKeyEntry> &backKeyTable()
{
    // Row order is priority: with MessageBat_Selez and MessageBatterie both on screen, the first
    // is served and the second waits for a later press.
    static const QList<BackKeyEntry> table {
        { QStringLiteral("MessageSetup"), QStringLiteral("SetupEsci") },
        { QStringLiteral("MessageBat_Selez"), QStringLiteral("BackMessageBat_Selez") },
        { QStringLiteral("MessageBat_Ente"), QStringLiteral("BackMessageBat_Ente") },
        { QStringLiteral("MessageBatterie"), QStringLiteral("BatterieEsci") },
        { QStringLiteral("MessageBat_Anno"), QStringLiteral("BackMessageBat_Anno") },
        { QStringLiteral("MessageBat_Concorso"), QStringLiteral("BackMessageBat_Concorso") },
        { QStringLiteral("MessageBat_Materia"), QStringLiteral("BackMessageBat_Materia") },
        { QStringLiteral("MessageMessaggio"), QStringLiteral("MessaggioEsci") },
        { QStringLiteral("MessageBat_Descrizione"), QStringLiteral("BackMessageBat_Descrizione") },
        { QStringLiteral("MessageBat_Nome"), QStringLiteral("BackMessageBat_Nome") },
        { QStringLiteral("MessageBat_Riepilogo"), QStringLiteral("BackMessageBat_Riepilogo") },
    };
    return table;
}

std::optional<QString> BackKeyGuard::press(const OnScreen &onScreen, const Run &run)
{
    if (!flagBackButton)
        return std::nullopt;
    for (const BackKeyEntry &entry : backKeyTable()) {
        if (onScreen(entry.window)) {
            run(entry.action);
            // Disarming comes after the action, so a rearm() made inside the action itself would
            // be undone here; it has to come later.
            flagBackButton = false;
            return entry.action;
        }
    }
    return std::nullopt;
}

} // namespace mainmenu
