#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace quizmenu {

class MenuQuiz;

// How the windows of the quiz menu open and close: shown with the window-open sound; closed by
// the trigger "Chiudi" on their animator, the close sound, and a delayed close that hides them
// half a second later. A window opened again before its delayed close keeps showing.
class Windows {
public:
    static constexpr double attesaChiusura = 0.5;

    explicit Windows(MenuQuiz &menu);

    // Shows the window (from the start of its opening animation), without a sound.
    void show(const QString &window);
    // Shows the window and plays SuonoApreFinestra.
    void open(const QString &window);
    // Fires "Chiudi", starts the delayed close (`atClose`, then hide), plays
    // SuonoChiudeFinestra.
    void close(const QString &window, std::function<void()> atClose = {});
    // The delayed close alone: half a second later `atClose`, then the window hidden.
    void closeLater(const QString &window, std::function<void()> atClose = {});

private:
    MenuQuiz &menu;
    QHash<QString, int> openings; // per window; a delayed close acts only on the opening it closes
};

} // namespace quizmenu
