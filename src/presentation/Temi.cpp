#include "presentation/Temi.h"

#include "core/GlobalGen.h"
#include "engine/ui/Widget.h"

#include <array>

namespace presentation {

namespace {
const QColor white = QColor::fromRgbF(1, 1, 1, 1);
const QColor leatherGrey = QColor::fromRgbF(0.7137255f, 0.7137255f, 0.7137255f, 1);
const QColor metalGrey = QColor::fromRgbF(0.8392157f, 0.8392157f, 0.8392157f, 1);
const QColor pink = QColor::fromRgbF(0.99607843f, 0.7176471f, 0.8784314f, 1);
const QColor shadow = QColor::fromRgbF(0, 0, 0, 0.2f);
const QColor veil = QColor::fromRgbF(1, 1, 1, 0.6f);

// The looks. The tile is white; with no inner face (Navy Wood) it is the navy of the name. The
// plain inner face (the tile's own white picture) is darkened where it carries the light
// captions of Stone Rose and Metal White, which white would swallow. On the light backgrounds
// (Old Paper, Stone Rose) the captions and the logo straight on the background are dark ink and
// the panels under light text (the dashboard's among them) are denser.
const QColor navy(0x1f, 0x2f, 0x56);
const QColor plum(0x4a, 0x2c, 0x3e);
const QColor slate(0x2b, 0x33, 0x40);
const QColor ink(0x1b, 0x2a, 0x4a);
const QColor glass(0x12, 0x0d, 0x0a, 0x8c);
const QColor denseGlass(0x12, 0x0d, 0x0a, 0xb8);
const QColor dashboardPanel(0x10, 0x12, 0x16, 0xa6);
const QColor denseDashboardPanel(0x10, 0x12, 0x16, 0xd9);
const ThemeLook dark { white, white, white, glass, dashboardPanel, white };
const ThemeLook light { white, white, ink, denseGlass, denseDashboardPanel, ink };
const ThemeLook navyLook { navy, white, white, glass, dashboardPanel, white };
const ThemeLook rose { white, plum, ink, denseGlass, denseDashboardPanel, ink };
const ThemeLook silver { white, slate, white, glass, dashboardPanel, white };

const std::array<AppTheme, themeCount> themes { {
    { "Metal Asphalt", "Metal", 1, white, white, dark, std::nullopt },
    { "Navy Wood", "Wood", 0, white, white, navyLook, shadow },
    { "Leather Asphalt", "Leather", 1, white, white, dark, shadow },
    { "All Leather", "Leather", 2, leatherGrey, leatherGrey, dark, std::nullopt },
    { "Old Paper", "OldPaper", 1, white, white, light, shadow },
    { "Stone Rose", "StoneRose", 3, white, pink, rose, veil },
    { "Metal White", "Metal", 3, metalGrey, metalGrey, silver, std::nullopt },
} };
} // namespace

const AppTheme *themeAt(int number)
{
    if (number < 0 || number >= themeCount)
        return nullptr;
    return &themes[number];
}

bool applyTheme(core::GlobalGen &g, int number)
{
    const AppTheme *t = themeAt(number);
    if (!t)
        return false;
    g.Tema = static_cast<core::Temi>(number);
    g.NomeFileSfondo = QString::fromLatin1(t->background);
    g.StileBottoni = 0;
    g.StileInternoBottoni = t->stileInternoBottoni;
    g.ColoreSfondo = t->coloreSfondo;
    g.ColoreTestoButt = t->coloreTestoButt;
    Theme::setLook(t->look);
    return true;
}

QString themeName(int number)
{
    const AppTheme *t = themeAt(number);
    return t ? QString::fromLatin1(t->name) : QString();
}

QString outerButtonImage(int stileBottoni)
{
    switch (stileBottoni) {
    case 0:
        return QStringLiteral("btn_bianco");
    case 1:
        return QStringLiteral("btn_bianco_fx");
    case 2:
        return QStringLiteral("btn_bianco_fx_2");
    default:
        return QString();
    }
}

QString innerButtonImage(int stileInternoBottoni, int stileBottoni)
{
    switch (stileInternoBottoni) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("btn_asfalto");
    case 2:
        return QStringLiteral("btn_pelle");
    default:
        return outerButtonImage(stileBottoni);
    }
}

void paintBackground(core::GlobalGen &g, const engine::Widget &background)
{
    QString name = g.NomeFileSfondo;
    if (name.isEmpty()) {
        g.ColoreSfondo = white;
        name = QStringLiteral("Leather");
    }
    if (!background)
        return;
    background.setPicture(QStringLiteral("Img/Sfondi/") + name);
    background.setColor(g.ColoreSfondo);
}

} // namespace presentation
