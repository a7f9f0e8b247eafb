/*
 * Ties the settings window's theme list to the theme table and the stored theme number. A list
 * position is a theme number, because started adds the names in number order and OnChange turns a
 * pick back into its position. Both paths go through AggiornaTema, which applies the theme before
 * it asks for the repaint.
 */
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
    const int theme = Preferenze::getInt(Pref::CurTe);
    AggiornaTema(theme);
    // Raised before the list is touched and lowered after the last change to it, so OnChange
    // ignores events that the filling raises.
    flagNonAggiornaTema = true;
    if (const engine::Widget list = menu.find(listaSkin)) {
        QStringList names;
        for (int number = 0; number < presentation::themeCount; ++number)
            names.append(presentation::themeName(number));
        list.setItems(names);
        // A stored number outside the table selects nothing.
        if (presentation::themeAt(theme))
            list.setSelection(presentation::themeName(theme), false);
    }
    flagNonAggiornaTema = false;
}

void SetSkin::OnChange()
{
    if (flagNonAggiornaTema)
        return;
    const engine::Widget list = menu.find(listaSkin);
    // A selection that is not in the list gives -1, which AggiornaTema refuses, so the stored
    // theme stays.
    const int theme = static_cast<int>(list.items().indexOf(list.selection()));
    if (AggiornaTema(theme))
        Preferenze::setInt(Pref::CurTe, theme);
}

bool SetSkin::AggiornaTema(int theme)
{
    if (!presentation::applyTheme(menu.g(), theme))
        return false;
    // The painter is a part of its own: a main screen made without it has nothing to repaint.
    menu.hook(QStringLiteral("AggiornaTema"));
    return true;
}

} // namespace mainmenu
