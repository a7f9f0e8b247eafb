#pragma once

#include "presentation/Theme.h"

#include <QColor>
#include <QString>
#include <optional>

namespace core {
class GlobalGen;
}
namespace engine {
class Widget;
}

namespace presentation {

// One theme: what it writes into the state for the painters, and the looks it gives the scenes.
struct AppTheme {
    const char *name; // as the theme list shows it
    const char *background; // NomeFileSfondo
    int stileInternoBottoni;
    QColor coloreSfondo;
    QColor coloreTestoButt;
    ThemeLook look;
    // The quiz screen's tint of ImmagineMinisteriale; none keeps the scene's own.
    std::optional<QColor> ministerialTint;
};

inline constexpr int themeCount = 7;

// The theme of a number from 0 to 6; null outside.
const AppTheme *themeAt(int number);

// The theme table: sets Tema and the painters' values of the state for a theme number, and the
// looks of every scene. False, changing nothing, for a number outside 0 to 6.
bool applyTheme(core::GlobalGen &g, int theme);
// The name the theme list shows for a theme number ("Leather Asphalt"); "" outside 0 to 6.
QString themeName(int theme);

// The pictures of the big buttons for the state's values: the outer one for StileBottoni,
// the inner one for StileInternoBottoni; "" for none.
QString outerButtonImage(int stileBottoni);
QString innerButtonImage(int stileInternoBottoni, int stileBottoni);

// Paints a background from the state: "Img/Sfondi/" + NomeFileSfondo tinted with ColoreSfondo;
// before any theme is applied, "Leather" with ColoreSfondo made white. A missing widget is
// skipped.
void paintBackground(core::GlobalGen &g, const engine::Widget &background);

} // namespace presentation
