#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace presentation {

// What a theme changes among the shared looks, beside the widgets its painters paint.
struct ThemeLook {
    // The tint of the big buttons' outer picture and of their inner picture.
    QColor bigButtonTile;
    QColor bigButtonFace;
    // Captions drawn straight on the background, without a panel behind them.
    QColor onBackground;
    // The translucent panels that carry light text over the background, and the denser one
    // over the whole dashboard.
    QColor glass;
    QColor glassDeep;
    // The tint of the logo drawn straight on the background.
    QColor logo;

    bool operator==(const ThemeLook &) const = default;
};

// The one source of the screens' colours, font sizes and spacings: every scene reads them as
// Theme.<name> and none writes a literal. The application's themes change the backgrounds and
// the big buttons; most of these are the looks they share (light windows over a themed
// background), the few a theme changes follow setLook() in every scene at once.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

#define BORAVIA_THEME_COLOR(name, value)                                                           \
    Q_PROPERTY(QColor name MEMBER m_##name CONSTANT)                                               \
    QColor m_##name { QStringLiteral(value) };
// clang-format off
#define BORAVIA_THEMED_COLOR(name)                                                                 \
    Q_PROPERTY(QColor name READ name NOTIFY changed)                                               \
public:                                                                                            \
    QColor name() const { return current().name; }                                                 \
private:
// clang-format on
#define BORAVIA_THEME_SIZE(name, value)                                                            \
    Q_PROPERTY(qreal name MEMBER m_##name CONSTANT)                                                \
    qreal m_##name = value;

    // Text on the light windows.
    BORAVIA_THEME_COLOR(ink, "#1b2a4a")
    BORAVIA_THEME_COLOR(inkSoft, "#4a5670")
    BORAVIA_THEME_COLOR(inkMuted, "#8a94a6")
    BORAVIA_THEME_COLOR(inkDark, "#000000")
    // Windows, fields, rows and their lines.
    BORAVIA_THEME_COLOR(surface, "#ffffff")
    BORAVIA_THEME_COLOR(surfaceSunken, "#f2f4f8")
    BORAVIA_THEME_COLOR(control, "#eef1f6")
    BORAVIA_THEME_COLOR(hairline, "#e3e7ee")
    BORAVIA_THEME_COLOR(border, "#dde3ee")
    BORAVIA_THEME_COLOR(borderStrong, "#c9d2e3")
    BORAVIA_THEME_COLOR(paper, "#f4efe8")
    // Actions and outcomes.
    BORAVIA_THEME_COLOR(accent, "#1d2cb2")
    BORAVIA_THEME_COLOR(accentTint, "#eaf0ff")
    BORAVIA_THEME_COLOR(success, "#17a566")
    BORAVIA_THEME_COLOR(danger, "#e35d5b")
    BORAVIA_THEME_COLOR(progress, "#4fc3f7")
    // Changed by the theme (ThemeLook).
    BORAVIA_THEMED_COLOR(bigButtonTile)
    BORAVIA_THEMED_COLOR(bigButtonFace)
    BORAVIA_THEMED_COLOR(onBackground)
    BORAVIA_THEMED_COLOR(glass)
    BORAVIA_THEMED_COLOR(glassDeep)
    BORAVIA_THEMED_COLOR(logo)
    // Over the themed background.
    BORAVIA_THEME_COLOR(onDark, "#ffffff")
    BORAVIA_THEME_COLOR(onDarkSoft, "#cfd6e2")
    BORAVIA_THEME_COLOR(onDarkWarm, "#d0c8bd")
    BORAVIA_THEME_COLOR(onDarkCool, "#ddeeff")
    BORAVIA_THEME_COLOR(onDarkMuted, "#99b4d4")
    BORAVIA_THEME_COLOR(highlight, "#ffc870")
    BORAVIA_THEME_COLOR(glassButton, "#d91a2233")
    BORAVIA_THEME_COLOR(glassButtonDeep, "#e61a2233")
    BORAVIA_THEME_COLOR(glassPanel, "#f21a1d24")
    BORAVIA_THEME_COLOR(glassFaint, "#1affffff")
    BORAVIA_THEME_COLOR(glassLine, "#26ffffff")
    BORAVIA_THEME_COLOR(glassLight, "#33ffffff")
    BORAVIA_THEME_COLOR(glassEdge, "#40ffffff")
    BORAVIA_THEME_COLOR(glassEdgeStrong, "#55ffffff")
    BORAVIA_THEME_COLOR(glassButtonEdge, "#66ffffff")
    BORAVIA_THEME_COLOR(transparent, "#00000000")
    BORAVIA_THEME_COLOR(veil, "#66000000")
    BORAVIA_THEME_COLOR(shade, "#73000000")
    BORAVIA_THEME_COLOR(scrim, "#99000000")
    // A picture drawn in its own colours.
    BORAVIA_THEME_COLOR(untinted, "#ffffff")
    // A picture drawn faintly over the background.
    BORAVIA_THEME_COLOR(watermark, "#1affffff")
    BORAVIA_THEME_COLOR(nightTop, "#0d1b33")
    BORAVIA_THEME_COLOR(nightBottom, "#1c3f6e")

    // Font sizes, in layout pixels.
    BORAVIA_THEME_SIZE(fontCaption, 12)
    BORAVIA_THEME_SIZE(fontCompact, 12.5)
    BORAVIA_THEME_SIZE(fontSmall, 13)
    BORAVIA_THEME_SIZE(fontNote, 14)
    BORAVIA_THEME_SIZE(fontBody, 15)
    BORAVIA_THEME_SIZE(fontBodyLarge, 16)
    BORAVIA_THEME_SIZE(fontLabel, 17)
    BORAVIA_THEME_SIZE(fontEmphasis, 18)
    BORAVIA_THEME_SIZE(fontButton, 19)
    BORAVIA_THEME_SIZE(fontSubtitle, 20)
    BORAVIA_THEME_SIZE(fontTitle, 21)
    BORAVIA_THEME_SIZE(fontHeading, 22)
    BORAVIA_THEME_SIZE(fontDisplay, 26)
    BORAVIA_THEME_SIZE(fontHero, 30)

    // Spacings and corner radii, in layout pixels.
    BORAVIA_THEME_SIZE(spaceXS, 4)
    BORAVIA_THEME_SIZE(spaceS, 8)
    BORAVIA_THEME_SIZE(spaceM, 12)
    BORAVIA_THEME_SIZE(spaceL, 18)
    BORAVIA_THEME_SIZE(windowMargin, 22)
    BORAVIA_THEME_SIZE(screenMargin, 24)
    BORAVIA_THEME_SIZE(radiusField, 12)
    BORAVIA_THEME_SIZE(radiusCard, 20)
    BORAVIA_THEME_SIZE(buttonHeight, 54)
    // How wide the panels, windows and message box grow on a wide screen.
    BORAVIA_THEME_SIZE(contentMaxWidth, 440)
    BORAVIA_THEME_SIZE(boxMaxWidth, 360)
    // The dashboard's tab at the top of the main screen.
    BORAVIA_THEME_SIZE(topBarHeight, 44)

#undef BORAVIA_THEME_COLOR
#undef BORAVIA_THEMED_COLOR
#undef BORAVIA_THEME_SIZE

public:
    explicit Theme(QObject *parent = nullptr);
    ~Theme() override;

    // The look of the theme in force, in every scene: each live singleton announces it once.
    static void setLook(const ThemeLook &look);
    static const ThemeLook &current();
    // The look before any theme is applied: the default theme's.
    static const ThemeLook &defaultLook();

Q_SIGNALS:
    // Every themed value at once: themes change rarely, one signal keeps the bindings cheap.
    void changed();
};

} // namespace presentation
