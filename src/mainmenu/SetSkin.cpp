#include "mainmenu/SetSkin.h"

#include "core/GlobalGen.h"
#include "core/Preferences.h"
#include "mainmenu/MenuMain.h"
#include "presentation/Temi.h"

#include <QStringList>

namespace mainmenu {

using core::Preferenze;
namespace Pref = core::Pref;

namespace {
const QString listaSkin = QStringLiteral("OggettoSkin");
} // namespace

SetSkin::SetSkin(MenuMain &menu)
    : menu(menu)
{
    menu.registerAction(QStringLiteral("OnChange"), [this] { OnChange(); });
}

void SetSkin::started()
{
    const int tema = Preferenze::getInt(Pref::CurTe);
    AggiornaTema(tema);
    flagNonAggiornaTema = true;
    if (const engine::Widget list = menu.find(listaSkin)) {
        QStringList nomi;
        for (int numero = 0; numero < presentation::numeroTemi; ++numero)
            nomi.append(presentation::nomeTema(numero));
        list.setItems(nomi);
        // A stored number outside the table selects nothing.
        if (presentation::tema(tema))
            list.setSelection(presentation::nomeTema(tema), false);
    }
    flagNonAggiornaTema = false;
}

void SetSkin::OnChange()
{
    if (flagNonAggiornaTema)
        return;
    const engine::Widget list = menu.find(listaSkin);
    const int tema = static_cast<int>(list.items().indexOf(list.selection()));
    if (AggiornaTema(tema))
        Preferenze::setInt(Pref::CurTe, tema);
}

bool SetSkin::AggiornaTema(int tema)
{
    if (!presentation::ApplicaTema(menu.g(), tema))
        return false;
    // The painter is a part of its own: a main screen made without it has nothing to repaint.
    menu.hook(QStringLiteral("AggiornaTema"));
    return true;
}

} // namespace mainmenu
