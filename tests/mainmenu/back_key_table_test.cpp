/*
 * Checks which action BackKeyGuard runs for the back key, and when it runs none. Screen stands in
 * for the application: it answers which windows are open and records the actions run. A press that
 * finds a window of the table runs its action and disarms the guard until rearm(); a press that
 * finds none leaves it armed.
 */
#include "mainmenu/BackKeyTable.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using mainmenu::BackKeyGuard;

namespace {
struct Screen {
    QSet<QString> open;
    QStringList ran;

    // Returns the name of the action that ran, or an empty optional when none did.
    std::optional<QString> press(BackKeyGuard &key)
    {
        return key.press([this](const QString &w) { return open.contains(w); },
                         [this](const QString &a) { ran.append(a); });
    }
};
} // namespace

TEST(BackKeyGuard, ServesTheWindowOfHighestPriority)
{
    struct Case {
        QStringList open;
        const char *action;
    };
    // From MessageBatterie down, each row sets a window against the next in rank: Batterie beats
    // Anno, Anno beats Concorso, and so on to Riepilogo. Together the rows fix one order, so a
    // swap of neighbours there fails.
    const Case cases[] = {
        { { "MessageBatterie", "MessageSetup" }, "SetupEsci" },
        { { "MessageBatterie", "MessageBat_Ente", "MessageBat_Selez" }, "BackMessageBat_Selez" },
        { { "MessageBatterie", "MessageBat_Ente" }, "BackMessageBat_Ente" },
        { { "MessageBat_Anno", "MessageBatterie" }, "BatterieEsci" },
        { { "MessageBat_Concorso", "MessageBat_Anno" }, "BackMessageBat_Anno" },
        { { "MessageBat_Materia", "MessageBat_Concorso" }, "BackMessageBat_Concorso" },
        { { "MessageMessaggio", "MessageBat_Materia" }, "BackMessageBat_Materia" },
        { { "MessageBat_Descrizione", "MessageMessaggio" }, "MessaggioEsci" },
        { { "MessageBat_Nome", "MessageBat_Descrizione" }, "BackMessageBat_Descrizione" },
        { { "MessageBat_Riepilogo", "MessageBat_Nome" }, "BackMessageBat_Nome" },
        { { "MessageBat_Riepilogo" }, "BackMessageBat_Riepilogo" },
    };
    for (const Case &c : cases) {
        Screen screen;
        // A set carries no order, so the choice can only come from the guard's own ranking.
        screen.open = QSet<QString>(c.open.begin(), c.open.end());
        BackKeyGuard key;
        EXPECT_EQ(screen.press(key), QString::fromLatin1(c.action));
        EXPECT_EQ(screen.ran, QStringList { QString::fromLatin1(c.action) });
        EXPECT_FALSE(key.armed());
    }
}

TEST(BackKeyGuard, ActsOnceUntilRearmed)
{
    Screen screen;
    screen.open = { QStringLiteral("MessageMessaggio") };
    BackKeyGuard key;
    EXPECT_TRUE(screen.press(key));
    // held down over several frames, or pressed again before the window has closed
    EXPECT_FALSE(screen.press(key));
    EXPECT_FALSE(screen.press(key));
    EXPECT_EQ(screen.ran.size(), 1);
    // The window is still open, so rearming alone is enough for the action to run a second time.
    key.rearm();
    EXPECT_TRUE(screen.press(key));
    EXPECT_EQ(screen.ran.size(), 2);
}

TEST(BackKeyGuard, WindowsOutsideTheTableLeaveTheKeyArmed)
{
    Screen screen;
    screen.open = { QStringLiteral("MessageBox"), QStringLiteral("WindowPanel"),
                    QStringLiteral("PanelloScorrevole") };
    BackKeyGuard key;
    EXPECT_FALSE(screen.press(key));
    EXPECT_TRUE(key.armed());
    EXPECT_TRUE(screen.ran.isEmpty());
}
