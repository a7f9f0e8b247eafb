#pragma once

#include "mainmenu/Part.h"

#include <QString>

namespace mainmenu {

// The main screen's ways out and its own prompts: the quiz menu, the statistics, the maker's
// site, the battery help, the main panel, and the exit prompt of the back button.
class Navigation : public Part {
public:
    // The maker's web site.
    static inline const QString makerSite = QStringLiteral("https://www.orvana.it");

    explicit Navigation(MenuMain &menu);

    void Quiz();
    void ApreStatistica();
    void ApreOrvana();
    void HelpBatteria();
    void Back();
    void ScuolaGuidaEsci();
    void AprePanel();
    void BackPanel();

private:
    MenuMain &menu;
};

} // namespace mainmenu
