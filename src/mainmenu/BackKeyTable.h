#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace mainmenu {

// One line of the back key's table: while `window` is on screen, the key runs `action`.
struct BackKeyEntry {
    QString window;
    QString action;
};

// The main screen's windows in the order the back key serves them.
const QList<BackKeyEntry> &backKeyTable();

// The back key of the main screen. It is armed at creation; a press that finds a window of
// the table on screen runs that window's action once and disarms the key, which stays
// disarmed until a window's close step re-arms it. A press with none of them on screen does
// nothing and leaves the key as it was.
class BackKeyGuard {
public:
    using OnScreen = std::function<bool(const QString &window)>;
    using Run = std::function<void(const QString &action)>;

    // A press (every frame while the key is held): runs the action of the first window of the
    // table on screen, then disarms. Returns the action run, or nothing.
    std::optional<QString> press(const OnScreen &onScreen, const Run &run);
    void rearm() { flagBackButton = true; }
    bool armed() const { return flagBackButton; }

private:
    bool flagBackButton = true;
};

} // namespace mainmenu
