// The seven themes: what each one writes into the state and gives the scenes' looks.
#include "QtPrinters.h"
#include "core/GlobalGen.h"
#include "presentation/Temi.h"
#include "presentation/Theme.h"

#include <QVariant>
#include <gtest/gtest.h>

using presentation::Theme;
using presentation::ThemeLook;

namespace {
// Sets the three channels to one level; QColor adds full opacity when no alpha is given, so
// grey(182) is the opaque #b6b6b6.
QColor grey(int level)
{
    return QColor(level, level, level);
}
const QColor white = Qt::white;
const QColor rose(254, 183, 224);

// Colours compared at 8 bits a channel, alpha included.
::testing::AssertionResult sameColour(const QColor &actual, const QColor &expected)
{
    // rgba() reduces each channel to 8 bits, where QColor's own comparison would also look at the
    // finer stored values. A shadow made with alpha 0.2f is thus compared as 51 of 255.
    if (actual.rgba() == expected.rgba())
        return ::testing::AssertionSuccess();
    // HexArgb puts the alpha first, so two colours that differ in nothing but opacity still read
    // differently in the message.
    return ::testing::AssertionFailure()
        << actual.name(QColor::HexArgb).toStdString() << " instead of "
        << expected.name(QColor::HexArgb).toStdString();
}
} // namespace

// Each row gets a fresh GlobalGen, but the look is read through Theme::current(), which belongs to
// no GlobalGen and carries over from one row to the next. The look checks must therefore follow
// the row's own applyTheme.
TEST(Themes, EachThemeSetsItsValues)
{
    // inner is the number expected in the state; innerPicture is the sprite name that
    // innerButtonImage derives from it together with the outer style.
    struct Case {
        int theme;
        const char *shown, *background;
        int inner;
        const char *innerPicture;
        QColor tint, caption;
        ThemeLook look;
    };
    // The plain inner face is darkened where the captions are light (Stone Rose, Metal White);
    // the tile is navy where no inner face covers it (Navy Wood); on the light backgrounds (Old
    // Paper, Stone Rose) what is drawn straight on the background is dark and the panels under
    // light text denser.
    const QColor navy(0x1f, 0x2f, 0x56);
    const QColor plum(0x4a, 0x2c, 0x3e);
    const QColor slate(0x2b, 0x33, 0x40);
    const QColor ink(0x1b, 0x2a, 0x4a);
    // The fourth number is the alpha: 0x8c is 140 of 255, about 55% opaque, and the dense
    // variant's 0xb8 is 184, about 72%. The covers go from 65% (0xa6) to 85% (0xd9).
    const QColor glass(0x12, 0x0d, 0x0a, 0x8c);
    const QColor denseGlass(0x12, 0x0d, 0x0a, 0xb8);
    const QColor cover(0x10, 0x12, 0x16, 0xa6);
    const QColor denseCover(0x10, 0x12, 0x16, 0xd9);
    // The colours are given by position and share one type, so two swapped values would still
    // compile and show up only in the comparisons below.
    const ThemeLook dark { white, white, white, glass, cover, white };
    const ThemeLook light { white, white, ink, denseGlass, denseCover, ink };
    const ThemeLook navyTile { navy, white, white, glass, cover, white };
    const ThemeLook plumFace { white, plum, ink, denseGlass, denseCover, ink };
    const ThemeLook slateFace { white, slate, white, glass, cover, white };
    // Backgrounds repeat (Metal for 0 and 6, Leather for 2 and 3), so a background alone does not
    // tell which theme is on. Inner style 3 has no picture of its own and borrows the outer one,
    // here btn_bianco.
    const Case cases[] = {
        { 0, "Metal Asphalt", "Metal", 1, "btn_asfalto", white, white, dark },
        { 1, "Navy Wood", "Wood", 0, "", white, white, navyTile },
        { 2, "Leather Asphalt", "Leather", 1, "btn_asfalto", white, white, dark },
        { 3, "All Leather", "Leather", 2, "btn_pelle", grey(182), grey(182), dark },
        { 4, "Old Paper", "OldPaper", 1, "btn_asfalto", white, white, light },
        { 5, "Stone Rose", "StoneRose", 3, "btn_bianco", white, rose, plumFace },
        { 6, "Metal White", "Metal", 3, "btn_bianco", grey(214), grey(214), slateFace },
    };
    for (const Case &c : cases) {
        core::GlobalGen g;
        // Starts from a style no theme uses, so the 0 expected below can only come from applyTheme
        // writing it.
        g.StileBottoni = 2;
        ASSERT_TRUE(presentation::applyTheme(g, c.theme)) << c.theme;
        EXPECT_EQ(presentation::themeName(c.theme), QLatin1String(c.shown));
        EXPECT_EQ(int(g.Tema), c.theme);
        EXPECT_EQ(g.NomeFileSfondo, QLatin1String(c.background)) << c.theme;
        EXPECT_EQ(g.StileBottoni, 0) << c.theme; // every theme: the outer picture btn_bianco
        EXPECT_EQ(g.StileInternoBottoni, c.inner) << c.theme;
        // Depends on the outer style having been reset: with inner 3 and the outer style still 2,
        // this would give btn_bianco_fx_2 instead of btn_bianco.
        EXPECT_EQ(presentation::innerButtonImage(g.StileInternoBottoni, g.StileBottoni),
                  QLatin1String(c.innerPicture))
            << c.theme;
        EXPECT_TRUE(sameColour(g.ColoreSfondo, c.tint)) << c.theme;
        EXPECT_TRUE(sameColour(g.ColoreTestoButt, c.caption)) << c.theme;
        EXPECT_TRUE(sameColour(Theme::current().bigButtonTile, c.look.bigButtonTile)) << c.theme;
        EXPECT_TRUE(sameColour(Theme::current().bigButtonFace, c.look.bigButtonFace)) << c.theme;
        EXPECT_TRUE(sameColour(Theme::current().onBackground, c.look.onBackground)) << c.theme;
        EXPECT_TRUE(sameColour(Theme::current().glass, c.look.glass)) << c.theme;
        EXPECT_TRUE(sameColour(Theme::current().glassDeep, c.look.glassDeep)) << c.theme;
        EXPECT_TRUE(sameColour(Theme::current().logo, c.look.logo)) << c.theme;
    }
    // before any theme is applied the scenes look as in the default theme, Leather Asphalt
    EXPECT_TRUE(Theme::defaultLook() == presentation::themeAt(2)->look);
}

// Reads the table through themeAt without applying a theme, so neither a state nor the current
// look is involved. An empty optional means that the theme sets no tint.
TEST(Themes, TheQuizScreenTintsItsPictureForFourThemes)
{
    struct Case {
        int theme;
        std::optional<QColor> tint;
    };
    const QColor shadow = QColor::fromRgbF(0, 0, 0, 0.2f);
    const Case cases[] = {
        { 0, std::nullopt }, { 1, shadow }, { 2, shadow },
        { 3, std::nullopt }, { 4, shadow }, { 5, QColor::fromRgbF(1, 1, 1, 0.6f) },
        { 6, std::nullopt },
    };
    for (const Case &c : cases) {
        const std::optional<QColor> tint = presentation::themeAt(c.theme)->ministerialTint;
        // Must stop the test on a mismatch: the next step dereferences c.tint after testing only
        // the theme's own value.
        ASSERT_EQ(tint.has_value(), c.tint.has_value()) << c.theme;
        if (tint) {
            EXPECT_TRUE(sameColour(*tint, *c.tint)) << c.theme;
        }
    }
}

TEST(Themes, ANumberOutsideTheTableChangesNothing)
{
    core::GlobalGen g;
    // Applies Stone Rose first so that the state differs from the default look; a refused number
    // that reset something would then be noticed.
    ASSERT_TRUE(presentation::applyTheme(g, 5));
    // A copy, not a reference, so it keeps the old look even if a later call changes the current
    // one.
    const ThemeLook before = Theme::current();
    // -1 and 7 lie just outside the valid 0 to 6, where an off-by-one in the range check would
    // show.
    for (const int theme : { -1, 7, 42 }) {
        EXPECT_FALSE(presentation::applyTheme(g, theme)) << theme;
        EXPECT_EQ(presentation::themeName(theme), QString()) << theme;
        EXPECT_EQ(presentation::themeAt(theme), nullptr) << theme;
        EXPECT_EQ(int(g.Tema), 5);
        EXPECT_EQ(g.NomeFileSfondo, QStringLiteral("StoneRose"));
        EXPECT_TRUE(sameColour(g.ColoreTestoButt, rose));
        EXPECT_TRUE(Theme::current() == before) << theme;
    }
}

TEST(Themes, TheButtonPicturesFollowTheStyles)
{
    struct Case {
        int esterno, interno;
        const char *outer, *inner;
    };
    // The same number means different pictures outside and inside: 1 is btn_bianco_fx as the outer
    // style but btn_asfalto as the inner one. Inner 0 gives no picture whatever lies outside.
    const Case cases[] = {
        { 0, 0, "btn_bianco", "" },
        { 1, 1, "btn_bianco_fx", "btn_asfalto" },
        { 2, 2, "btn_bianco_fx_2", "btn_pelle" },
        { 1, 3, "btn_bianco_fx", "btn_bianco_fx" }, // other values: the outer picture
        { 2, -1, "btn_bianco_fx_2", "btn_bianco_fx_2" },
        { 3, 3, "", "" }, // no outer picture, and so none inside
    };
    for (const Case &c : cases) {
        EXPECT_EQ(presentation::outerButtonImage(c.esterno), QLatin1String(c.outer)) << c.esterno;
        EXPECT_EQ(presentation::innerButtonImage(c.interno, c.esterno), QLatin1String(c.inner))
            << c.interno << " " << c.esterno;
    }
}

TEST(Themes, EverySingletonAnnouncesANewLookOnce)
{
    core::GlobalGen g;
    // The look outlives a single test, so a known one is set before the counters exist; the change
    // to theme 5 is then a real change in whatever order the tests run.
    ASSERT_TRUE(presentation::applyTheme(g, 2));
    Theme first;
    Theme second;
    int firstChanged = 0;
    int secondChanged = 0;
    QObject::connect(&first, &Theme::changed, [&] { ++firstChanged; });
    QObject::connect(&second, &Theme::changed, [&] { ++secondChanged; });

    ASSERT_TRUE(presentation::applyTheme(g, 5));
    // Several colours differ between the two looks, yet each object signals once: the signal
    // stands for the whole look, not for one colour.
    EXPECT_EQ(firstChanged, 1);
    EXPECT_EQ(secondChanged, 1);
    EXPECT_TRUE(sameColour(first.bigButtonFace(), second.bigButtonFace()));
    EXPECT_TRUE(sameColour(first.property("bigButtonFace").value<QColor>(),
                           Theme::current().bigButtonFace));

    // the same look again raises nothing: the bindings stay as they are
    ASSERT_TRUE(presentation::applyTheme(g, 5));
    EXPECT_EQ(firstChanged, 1);
    // Leather Asphalt and Metal Asphalt share their look
    ASSERT_TRUE(presentation::applyTheme(g, 2));
    ASSERT_TRUE(presentation::applyTheme(g, 0));
    // Going from 5 to 2 raises the count from 1 to 2; going from 2 to 0 leaves it there, because
    // the looks are compared and not the theme numbers.
    EXPECT_EQ(firstChanged, 2);
}
