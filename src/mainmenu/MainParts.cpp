#include "banks/Banche.h"
#include "mainmenu/Navigazione.h"
#include "mainmenu/Part.h"
#include "mainmenu/PartiProvvisorie.h"
#include "mainmenu/StyleApp.h"

namespace mainmenu {

// The pieces of the main screen. A new part goes here; a part that takes over the actions of
// a stand-in replaces it in this list.
std::vector<PartFactory> partiPrincipali()
{
    // One part a line.
    // clang-format off
    return {
        parte<Navigazione>(),
        parte<StyleApp>(),
        parte<ImpostazioniProvvisorie>(),
        parte<ContattoProvvisorio>(),
        parte<banks::Banche>(),
        parte<CruscottoProvvisorio>(),
    };
    // clang-format on
}

} // namespace mainmenu
