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
struct TemaApp {
    const char *nome; // as the theme list shows it
    const char *sfondo; // NomeFileSfondo
    int stileInternoBottoni;
    QColor coloreSfondo;
    QColor coloreTestoButt;
    ThemeLook look;
    // The quiz screen's tint of ImmagineMinisteriale; none keeps the scene's own.
    std::optional<QColor> tintaMinisteriale;
};

inline constexpr int numeroTemi = 7;

// The theme of a number from 0 to 6; null outside.
const TemaApp *tema(int numero);

// The theme table: sets Tema and the painters' values of the state for a theme number, and the
// looks of every scene. False, changing nothing, for a number outside 0 to 6.
bool ApplicaTema(core::GlobalGen &g, int tema);
// The name the theme list shows for a theme number ("Leather Asphalt"); "" outside 0 to 6.
QString nomeTema(int tema);

// The pictures of the big buttons for the state's values: the outer one for StileBottoni,
// the inner one for StileInternoBottoni; "" for none.
QString immagineEsterna(int stileBottoni);
QString immagineInterna(int stileInternoBottoni, int stileBottoni);

// Paints a background from the state: "Img/Sfondi/" + NomeFileSfondo tinted with ColoreSfondo;
// before any theme is applied, "Leather" with ColoreSfondo made white. A missing widget is
// skipped.
void dipingiSfondo(core::GlobalGen &g, const engine::Widget &sfondo);

} // namespace presentation
