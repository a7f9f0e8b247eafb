// The themes on the screens: the pick from the settings' theme list repaints the main screen at
// once and stays across a restart; the quiz menu and the quiz screen paint themselves from the
// same values when they start; screenshots of the three screens in every theme.
#include "../mainmenu/MainFixture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlainStore.h"
#include "engine/ui/PopupList.h"
#include "mainmenu/MainScene.h"
#include "mainmenu/Navigation.h"
#include "mainmenu/SetSkin.h"
#include "mainmenu/Settings.h"
#include "presentation/Temi.h"
#include "presentation/Theme.h"

#include <QDir>

using core::Preferenze;
using presentation::Theme;
namespace Pref = core::Pref;

namespace {

const QColor rose(254, 183, 224);

QString source(const engine::Widget &picture)
{
    return picture.item()->property("source").toString();
}

} // namespace

class ThemesScene : public MainFixture {
protected:
    void openSettings()
    {
        ASSERT_TRUE(app().click(QStringLiteral("button8"))); // the big Impostazioni button
        app().advance(0.3);
        ASSERT_TRUE(shown("MessageSetup"));
    }
    // Opens the theme list with a tap and picks the entry as a tap on it would.
    void pick(const QString &shown)
    {
        ASSERT_TRUE(app().click(QStringLiteral("OggettoSkin")));
        auto *list = w("OggettoSkin").as<engine::ui::PopupList>();
        ASSERT_TRUE(list->isOpen());
        const int index = int(list->items().indexOf(shown));
        ASSERT_GE(index, 0) << shown.toStdString();
        list->choose(index);
        app().frame();
    }
    // What the main screen shows for a theme.
    void expectMainPainted(const char *background, const char *inner, const QColor &caption)
    {
        for (const char *name : { "sfondo1", "sfondo4" })
            EXPECT_EQ(source(w(name)), QStringLiteral("Img/Sfondi/") + QLatin1String(background))
                << name;
        for (const char *name : { "button5", "button6", "button7", "button8" }) {
            const Widget button = w(name);
            EXPECT_EQ(button.spriteName(), QStringLiteral("btn_bianco")) << name;
            EXPECT_EQ(button.child(0).isActive(), *inner != 0) << name;
            if (*inner) {
                EXPECT_EQ(button.child(0).spriteName(), QLatin1String(inner)) << name;
            }
            EXPECT_EQ(button.child(1).color().rgb(), caption.rgb()) << name;
            EXPECT_EQ(button.child(2).color().rgb(), caption.rgb()) << name;
            // the looks the theme gives the scene's bindings
            EXPECT_EQ(button.color().rgb(), Theme::current().bigButtonTile.rgb()) << name;
            EXPECT_EQ(button.child(0).color().rgb(), Theme::current().bigButtonFace.rgb()) << name;
        }
        EXPECT_EQ(w("RiquadroBatteria").color().rgba(), Theme::current().glass.rgba());
        EXPECT_EQ(w("LogoMain").color().rgba(), Theme::current().logo.rgba());
    }
    // From the main screen to the quiz menu, then to a practice of every question.
    void toQuizMenu()
    {
        ASSERT_TRUE(app().click(QStringLiteral("button5"))); // the big Quiz button
        app().frame();
        ASSERT_EQ(scene(), QStringLiteral("MenuQuiz"));
        app().advance(0.5);
    }
    void toQuiz()
    {
        ASSERT_TRUE(app().tapAction(QStringLiteral("TuttiQuiz")));
        app().advance(0.3);
        ASSERT_TRUE(app().tapAction(QStringLiteral("ApreQuiz_Tutti")));
        app().frame();
        ASSERT_EQ(scene(), QStringLiteral("Quiz"));
        app().advance(0.5);
    }
    // The theme a new run of the application starts with: the default look, the state empty.
    void newProcess() { Theme::setLook(Theme::defaultLook()); }
};

TEST_F(ThemesScene, APickRepaintsTheMainScreenAtOnceAndStaysAcrossARestart)
{
    // given: a fresh installation, in Leather Asphalt
    currentBattery(QStringLiteral("1011"), QStringLiteral("Comune di Roma - Agenti 2024"));
    newProcess();
    open();
    expectMainPainted("Leather", "btn_asfalto", Qt::white);
    openSettings();
    EXPECT_EQ(w("OggettoSkin").selection(), QStringLiteral("Leather Asphalt"));
    EXPECT_EQ(w("OggettoSkin").items(),
              QStringList({ "Metal Asphalt", "Navy Wood", "Leather Asphalt", "All Leather",
                            "Old Paper", "Stone Rose", "Metal White" }));

    // when: Stone Rose is picked
    ASSERT_TRUE(app().click(QStringLiteral("OggettoSkin")));
    app().screenshot(QStringLiteral("themes/theme-list.png"));
    app().find(QStringLiteral("OggettoSkin")).as<engine::ui::PopupList>()->closeList();
    pick(QStringLiteral("Stone Rose"));

    // then: the main screen behind the window is repainted at once, and the choice stored
    EXPECT_EQ(int(g().Tema), 5);
    expectMainPainted("StoneRose", "btn_bianco", rose);
    app().screenshot(QStringLiteral("themes/theme-picked.png"));
    EXPECT_EQ(engine::PlainStore(engine::DataFolder::filePath(core::plainPreferencesFile))
                  .getInt(QStringLiteral("CurTe"), -1),
              5);

    // and a new run starts in it, the list showing it
    newProcess();
    open();
    expectMainPainted("StoneRose", "btn_bianco", rose);
    EXPECT_EQ(w("OggettoSkin").selection(), QStringLiteral("Stone Rose"));
    // the quiz screen tints its picture white at 0.6 the next time a quiz starts
    toQuizMenu();
    EXPECT_EQ(source(app().find(QStringLiteral("sfondo1"))),
              QStringLiteral("Img/Sfondi/StoneRose"));
    toQuiz();
    EXPECT_EQ(app().find(QStringLiteral("ImmagineMinisteriale")).color().rgba(),
              QColor::fromRgbF(1, 1, 1, 0.6f).rgba());
}

TEST_F(ThemesScene, APickThatIsNoThemeChangesNothing)
{
    open();
    openSettings();
    pick(QStringLiteral("Navy Wood"));
    expectMainPainted("Wood", "", Qt::white); // Navy Wood: no inner picture
    // the list's value set from code to no entry of the list raises the change with no theme
    w("OggettoSkin").setSelection(QStringLiteral("Plaid"), true);
    app().frame();
    EXPECT_EQ(int(g().Tema), 1);
    EXPECT_EQ(Preferenze::getInt(Pref::CurTe), 1);
    expectMainPainted("Wood", "", Qt::white);
}

TEST_F(ThemesScene, TheListAppliesAThemeOnAMainScreenWithoutItsPainter)
{
    // given: a main screen made without its painter
    run.reset();
    run = std::make_unique<SceneTester>(phone);
    mainmenu::registerScene(run->registry(),
                            { mainmenu::partOf<mainmenu::Navigation>(),
                              mainmenu::partOf<mainmenu::Settings>(),
                              mainmenu::partOf<mainmenu::SetSkin>() });
    static const presentation::GlobalGenSoundSettings suoni;
    presentation::MySoundPlayer::create(run->engine(), suoni);
    ASSERT_TRUE(run->load(QStringLiteral("Main"))) << run->loadError().toStdString();
    const QString before = source(w("sfondo1"));

    // when: a theme is picked
    openSettings();
    pick(QStringLiteral("Old Paper"));

    // then: it is applied and stored; nothing repaints the screen
    EXPECT_EQ(g().NomeFileSfondo, QStringLiteral("OldPaper"));
    EXPECT_EQ(Preferenze::getInt(Pref::CurTe), 4);
    EXPECT_EQ(source(w("sfondo1")), before);
}

TEST_F(ThemesScene, EveryScreenInEveryTheme)
{
    currentBattery(QStringLiteral("1011"), QStringLiteral("Comune di Roma - Agenti 2024"));
    QDir(SceneTester::screenshotFolder()).mkpath(QStringLiteral("themes"));
    for (int theme = 0; theme < presentation::themeCount; ++theme) {
        const presentation::AppTheme &t = *presentation::themeAt(theme);
        const QString name
            = QStringLiteral("themes/%1-%2")
                  .arg(theme)
                  .arg(QString::fromLatin1(t.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        const QString background = QStringLiteral("Img/Sfondi/") + QLatin1String(t.background);
        Preferenze::setInt(Pref::CurTe, theme);
        newProcess();

        open();
        app().advance(0.5);
        const QString inner
            = presentation::innerButtonImage(t.stileInternoBottoni, g().StileBottoni);
        expectMainPainted(t.background, inner.toLatin1().constData(), t.coloreTestoButt);
        app().screenshot(name + QStringLiteral("-main.png"));
        // the dashboard pulled down shows the theme's background too
        ASSERT_TRUE(app().click(QStringLiteral("ApreCruscotto")));
        app().advance(3.5);
        app().screenshot(name + QStringLiteral("-dashboard.png"));
        ASSERT_TRUE(app().click(QStringLiteral("ChiudeCruscotto")));
        app().advance(1);

        toQuizMenu();
        EXPECT_EQ(source(app().find(QStringLiteral("sfondo1"))), background) << theme;
        EXPECT_EQ(app().find(QStringLiteral("sfondo1")).color().rgba(), t.coloreSfondo.rgba());
        app().screenshot(name + QStringLiteral("-menuquiz.png"));

        toQuiz();
        EXPECT_EQ(source(app().find(QStringLiteral("sfondo1"))), background) << theme;
        EXPECT_EQ(app().find(QStringLiteral("sfondo1")).color().rgba(), t.coloreSfondo.rgba());
        // the scene's own faint white where the theme sets no tint
        EXPECT_EQ(app().find(QStringLiteral("ImmagineMinisteriale")).color().rgba(),
                  t.ministerialTint.value_or(Theme().property("watermark").value<QColor>()).rgba())
            << theme;
        app().screenshot(name + QStringLiteral("-quiz.png"));
    }
}
