/*
 * Drives the main screen as a user would, on a virtual clock: each test starts the scene, taps
 * controls or presses the back key, advances time and then reads widgets, sounds and the
 * controller's state. The controller, the quit counter and the sound log are renewed by open(),
 * which nearly all the tests go through first. Much of the checking turns on closing windows,
 * which stay on screen for half a second after the tap: tests look just before that moment (0.45
 * s) and just after it (0.55 s). Stored preferences have to be written before the scene starts,
 * because the screen reads them then.
 */
#include "AppScene.h"
#include "core/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "mainmenu/MenuMain.h"
#include "presentation/Theme.h"

using core::Preferenze;
using engine::Widget;
using mainmenu::MenuMain;
using mainmenu::MessageBoxMain;
using mainmenu::OkAction;
using presentation::Theme;
namespace Pref = core::Pref;

class MainScene : public AppScene {
protected:
    // Starts the scene afresh, so it may be called several times in one test. `menu` must be taken
    // again each time, since the controller belongs to the scene just loaded. The check is an
    // EXPECT because a fatal ASSERT can only be used in a function returning void.
    MenuMain &open()
    {
        start(QStringLiteral("Main"));
        menu = app().engine().scenes().controller<MenuMain>();
        EXPECT_NE(menu, nullptr);
        quits = 0;
        // Quitting is only counted, so a test can go on and look at the screen after the app has
        // asked to end.
        menu->setQuitHandler([this] { ++quits; });
        // From here sounds() lists only what the test itself causes, not what the start of the
        // screen played.
        app().audio().clear();
        return *menu;
    }
    Widget w(const char *name) { return app().find(QString::fromLatin1(name)); }
    bool shown(const char *name) { return w(name).isActive(); }
    QList<QString> sounds() { return app().audio().clipsPlayed(); }
    // Taps the control on screen that calls the action, through the window.
    void press(const char *action) { ASSERT_TRUE(app().tapAction(QString::fromLatin1(action))); }
    // Runs an operation that the screen's own code or a hook calls, not a control.
    void run(const char *action)
    {
        // Calls the operation by name without looking for a control, so it also works when nothing
        // on screen leads to it or a window covers it.
        ASSERT_TRUE(app().engine().scenes().invoke(QString::fromLatin1(action))) << action;
    }

    // Where a widget is drawn, in window pixels.
    QRectF onScreen(const char *name)
    {
        // Mapping to the scene puts widgets with different parents into one coordinate system, so
        // their edges can be compared directly.
        QQuickItem *item = w(name).item();
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    MenuMain *menu = nullptr;
    // Times the app has asked to quit since the last open().
    int quits = 0;
};

namespace {
// Reads a size of the theme by its property name, so the tests follow the theme instead of
// repeating its numbers. A misspelt name gives 0 and no error.
qreal themeSize(const char *name)
{
    return Theme().property(name).toReal();
}

// The longest full title of the catalogue: three lines on the main screen.
const QString titoloPiuLungo = QStringLiteral(
    "Concorso per Agente del Corpo di Polizia Penitenziaria - Ministero della Giustizia 2021");
} // namespace

TEST_F(MainScene, AFreshInstallationStartsWithDefaultsAndEveryWindowHidden)
{
    open();
    EXPECT_EQ(w("LabelBatteriaSelezionata").text(), QString());
    EXPECT_TRUE(shown("NessunaBatteria"));
    EXPECT_EQ(w("OggettoDomandeQuiz").text(), QStringLiteral("80"));
    EXPECT_EQ(w("OggettoPuntiQuiz").text(), QStringLiteral("0,1")); // the Italian comma
    EXPECT_EQ(w("OggettoTempoQuiz").text(), QStringLiteral("60"));
    EXPECT_TRUE(w("OggettoSuonoOn").toggleValue());
    // Dialogs, the wait sign and the check box all have to start inactive; one left active in the
    // scene would cover the screen or take the back key.
    for (const char *hidden :
         { "MessageBox", "MessageSetup", "MessageMessaggio", "MessageBatterie", "MessageBat_Selez",
           "MessageBat_Ente", "MessageBat_Concorso", "MessageBat_Anno", "MessageBat_Materia",
           "MessageBat_Riepilogo", "MessageBat_Descrizione", "MessageBat_Nome", "Clessidra",
           "chkNonMostreP" })
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("WindowPanel"));
    EXPECT_NEAR(w("WindowPanel").position().x(), 0, 1e-6);
    EXPECT_NEAR(w("WindowPanel").position().y(), 0, 1e-6);
    EXPECT_FALSE(menu->flagPannelloGiu);
    EXPECT_TRUE(menu->windows().flagBackButton());
    EXPECT_EQ(menu->messageBox().tipoMsgBox(), QString());
    EXPECT_EQ(g().NrDomandeQuiz, 80);
    EXPECT_TRUE(g().DomRandom);
    EXPECT_EQ(w("LancettaTac").item()->property("source").toString(),
              QStringLiteral("Img/Cruscotto/fe-lancetta_t"));
}

TEST_F(MainScene, TheStoredThemePaintsTheScreen)
{
    struct Case {
        int curTe;
        const char *background, *inner;
        QColor caption;
    };
    // The order matters: -1 writes no preference, so that case sees a fresh installation only as
    // long as it comes first. Each later case overwrites the stored value. An empty `inner` means
    // that the theme draws no inner picture on the buttons.
    const Case cases[] = {
        { -1, "Leather", "btn_asfalto", Qt::white }, // fresh: Leather Asphalt
        { 5, "StoneRose", "btn_bianco", QColor(254, 183, 224) },
        { 1, "Wood", "", Qt::white },
        { 42, "Leather", "btn_asfalto", Qt::white }, // outside the range: the default theme
    };
    for (const Case &c : cases) {
        if (c.curTe >= 0)
            Preferenze::setInt(Pref::CurTe, c.curTe);
        open();
        EXPECT_EQ(w("sfondo1").item()->property("source").toString(),
                  QStringLiteral("Img/Sfondi/") + QLatin1String(c.background))
            << c.curTe;
        EXPECT_EQ(w("sfondo4").item()->property("source").toString(),
                  w("sfondo1").item()->property("source").toString());
        // Each button holds the inner picture as child 0 and the caption as child 1. The outer
        // sprite stays the same under every theme listed, and only the children change. The
        // caption is compared by rgb(), which leaves the alpha out.
        for (const char *name : { "button5", "button6", "button7", "button8" }) {
            const Widget button = w(name);
            EXPECT_EQ(button.spriteName(), QStringLiteral("btn_bianco"));
            EXPECT_EQ(button.child(0).isActive(), *c.inner != 0) << c.curTe;
            if (*c.inner) {
                EXPECT_EQ(button.child(0).spriteName(), QLatin1String(c.inner)) << c.curTe;
            }
            EXPECT_EQ(button.child(1).color().rgb(), c.caption.rgb()) << c.curTe;
        }
    }
}

TEST_F(MainScene, QuizNeedsABatteryWhileStatisticsGoesAnyway)
{
    open();
    press("Quiz");
    EXPECT_TRUE(shown("MessageBox"));
    EXPECT_EQ(w("MessageBoxText").text(),
              QStringLiteral("Selezionare la batteria quiz con cui ci si vuole esercitare."));
    EXPECT_FALSE(shown("ButtonAnnulla"));
    // A scene change takes effect on the next frame, so the scene is read only after frames have
    // run; read at once, it would be Main even if a change had been asked for.
    app().frames(2);
    EXPECT_EQ(scene(), QStringLiteral("Main"));
    EXPECT_TRUE(sounds().isEmpty());
    press("MessaggioOk");
    app().advance(0.55); // the box and its cover go
    app().audio().clear();

    press("ApreStatistica");
    EXPECT_TRUE(g().ApreStatistica);
    // The wait sign is up in the same step as the tap, before the frame that swaps the scene.
    EXPECT_TRUE(shown("Clessidra"));
    app().frame();
    ASSERT_EQ(scene(), QStringLiteral("MenuQuiz"));
    EXPECT_TRUE(app().find(QStringLiteral("WindowStat")).isActive());

    // The id makes a battery current, and the description is just the text shown for it. Both are
    // stored before open(), and the quiz menu later shows the same description.
    Preferenze::setString(Pref::Last_Id_Concorso, QStringLiteral("1011"));
    Preferenze::setString(Pref::Last_Des_Concorso, QStringLiteral("Comune di Roma - Agenti 2024"));
    open();
    EXPECT_EQ(w("LabelBatteriaSelezionata").text(), QStringLiteral("Comune di Roma - Agenti 2024"));
    EXPECT_FALSE(shown("NessunaBatteria"));
    app().advance(0.5);
    app().screenshot(QStringLiteral("main.png"));
    app().audio().clear();
    ASSERT_TRUE(app().click(QStringLiteral("button5"))); // the big Quiz button
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoApreScena });
    app().frame();
    ASSERT_EQ(scene(), QStringLiteral("MenuQuiz"));
    EXPECT_EQ(app().find(QStringLiteral("LabelBatteria")).text(),
              QStringLiteral("Comune di Roma - Agenti 2024"));
    // The battery has no file on this device: the quiz menu says so, and OK goes back.
    app().advance(0.3);
    app().screenshot(QStringLiteral("menuquiz.png"));
    EXPECT_TRUE(app().find(QStringLiteral("MessageBox")).isActive());
    // This box belongs to the quiz menu, so its OK changes the scene, unlike the OK of the main
    // screen's own box.
    ASSERT_TRUE(app().click(QStringLiteral("ButtonOk")));
    app().frame();
    EXPECT_EQ(scene(), QStringLiteral("Main"));
}

TEST_F(MainScene, OkDispatchesOnTheMessageType)
{
    struct Case {
        const char *type;
        bool quits;
    };
    // "senzaEmail" keeps its box open: its own test below.
    const Case cases[] = { { "", false },         { "liberareS2", false }, { "elimBat", false },
                           { "elimBat2", false }, { "altro", false },      { "uscitaApp", true },
                           { "liberareS", true } };
    for (const Case &c : cases) {
        open();
        QStringList handOvers;
        // These two stand in for the parts that handle a waiting local notification and a waiting
        // push message. OK must call both, in this order, whatever the type of the message, even
        // for the types that quit.
        menu->registerAction(QStringLiteral("NotificaLocalePendente"),
                             [&] { handOvers << QStringLiteral("notifica"); });
        menu->registerAction(QStringLiteral("MessaggioPushPendente"),
                             [&] { handOvers << QStringLiteral("push"); });
        menu->messageBox().show(QStringLiteral("Testo"), MessageBoxMain::Layout::TwoButtons,
                                QString::fromLatin1(c.type), MessageBoxMain::Look::Danger);
        // The Danger look tints the window, which gives the later checks something to see: a box
        // that closes must go back to white with black text, or the next plain message would
        // appear in red.
        EXPECT_NE(w("Windows").color().rgba(), QColor(Qt::white).rgba());

        ASSERT_TRUE(app().click(QStringLiteral("ButtonOk"))) << c.type;
        // Quitting is asked for by the tap itself, with no time advanced. Only the closing of the
        // box is delayed.
        EXPECT_EQ(quits, c.quits ? 1 : 0) << c.type;
        EXPECT_EQ(handOvers, (QStringList { QStringLiteral("notifica"), QStringLiteral("push") }));
        app().advance(0.45);
        EXPECT_TRUE(shown("MessageBox")) << c.type; // closing takes half a second
        app().advance(0.1);
        // For the two quitting types the box is still up after 0.55 s: OK ends the app instead of
        // closing the box.
        EXPECT_EQ(shown("MessageBox"), c.quits) << c.type;
        if (!c.quits) {
            EXPECT_EQ(menu->messageBox().tipoMsgBox(), QString());
            EXPECT_EQ(w("Windows").color().rgba(), QColor(Qt::white).rgba());
            EXPECT_EQ(w("MessageBoxText").color().rgba(), QColor(Qt::black).rgba());
            EXPECT_EQ(w("ButtonOk").color().rgba(), QColor(Qt::black).rgba());
        }
    }
}

// The row of "senzaEmail": OK starts the sending and the box stays, to show the outcome later.
// The contact part registers it; here a stand-in of that part does.
TEST_F(MainScene, OkOnTheNoAddressQuestionStartsTheSendingAndTheBoxStays)
{
    open();
    int sent = 0;
    // The table of message types can be extended from outside: an entry pairs what happens to the
    // box with the action to run. KeepOpen leaves out the delayed close.
    menu->messageTypes().add(QStringLiteral("senzaEmail"),
                             { OkAction::Box::KeepOpen, [&] { ++sent; } });
    menu->messageBox().show(QStringLiteral("Inviare senza e-mail?"),
                            mainmenu::MessageBoxMain::Layout::TwoButtons,
                            QStringLiteral("senzaEmail"));
    ASSERT_TRUE(app().click(QStringLiteral("ButtonOk")));
    // Twice the half second a close takes, so a box still up has really been kept.
    app().advance(1);
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(shown("MessageBox"));
    // The type stays set along with the box; a close would have emptied it.
    EXPECT_EQ(menu->messageBox().tipoMsgBox(), QStringLiteral("senzaEmail"));
}

TEST_F(MainScene, TheExitPromptQuitsOnOkAndClosesOnAnnulla)
{
    for (const bool ok : { true, false }) {
        open();
        ASSERT_TRUE(app().click(QStringLiteral("Back")));
        app().advance(0.3); // the opening animation
        EXPECT_TRUE(shown("MessageBox"));
        EXPECT_EQ(w("MessageBoxText").text(), QStringLiteral("Uscire dall'App?"));
        EXPECT_EQ(w("MessageTitoloBoxText").text(), QStringLiteral("Boravia")); // unchanged
        EXPECT_TRUE(shown("ButtonAnnulla"));
        // Positions count in units of 360 pixels, so 0.17222224 is 62 pixels to the left of the
        // box's own x, which leaves room for the second button. With one button, OK sits at the
        // box's x.
        EXPECT_NEAR(w("ButtonOk").position().x(), w("MessageBox").position().x() - 0.17222224,
                    1e-6);
        EXPECT_EQ(sounds(), QList<QString> { g().SuonoApreScena });
        EXPECT_EQ(menu->messageBox().tipoMsgBox(), QStringLiteral("uscitaApp"));
        if (ok)
            app().screenshot(QStringLiteral("main-uscita.png"));

        ASSERT_TRUE(app().click(ok ? QStringLiteral("ButtonOk") : QStringLiteral("ButtonAnnulla")));
        EXPECT_EQ(quits, ok ? 1 : 0);
        app().advance(0.55);
        // After OK the box stays, since the quit handler here only counts. After Annulla it is
        // gone and its type is emptied, so a later OK cannot quit by mistake.
        EXPECT_EQ(shown("MessageBox"), ok);
        if (!ok) {
            EXPECT_EQ(menu->messageBox().tipoMsgBox(), QString());
        }
    }
}

TEST_F(MainScene, BackRaisesTheDashboardWhenItIsDown)
{
    open();
    ASSERT_TRUE(app().click(QStringLiteral("ApreCruscotto")));
    // The flag goes up only when the slide has ended, so the wait has to outlast the slide. Back
    // decides by that flag whether to raise the panel or to ask about leaving.
    app().advance(0.5);
    EXPECT_TRUE(menu->flagPannelloGiu);
    EXPECT_NEAR(w("PanelloScorrevole").position().y(), -343.0 / 360, 1e-9);
    app().screenshot(QStringLiteral("main-cruscotto.png"));
    app().audio().clear();

    press("Back");
    EXPECT_FALSE(shown("MessageBox"));
    // Only the slide's sound is heard: the first Back is used up by the panel, and the prompt
    // needs a second one.
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoScorreSu });
    app().advance(0.5);
    EXPECT_FALSE(menu->flagPannelloGiu);
    EXPECT_NEAR(w("PanelloScorrevole").position().y(), 0, 1e-6);
    press("Back"); // up again: the prompt
    EXPECT_TRUE(shown("MessageBox"));
}

TEST_F(MainScene, TheBackKeyServesTheSettingsBeforeABatteryWindow)
{
    open();
    press("ApreBatterie");
    run("Setup"); // both windows up at once, as a program path can leave them
    EXPECT_EQ(sounds(), (QList<QString> { g().SuonoApreFinestra, g().SuonoApreFinestra }));
    app().advance(0.3);
    app().screenshot(QStringLiteral("main-impostazioni.png"));
    app().audio().clear();

    app().pressBack();
    // The key is disarmed as soon as it starts a close and armed again by the delayed step that
    // hides the window. The settings go first; the battery window stays up and needs a press of
    // its own.
    EXPECT_FALSE(menu->windows().flagBackButton());
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoChiudeFinestra });
    app().advance(0.45);
    EXPECT_TRUE(shown("MessageSetup"));
    app().advance(0.1);
    EXPECT_FALSE(shown("MessageSetup"));
    EXPECT_TRUE(shown("MessageBatterie"));
    EXPECT_TRUE(menu->windows().flagBackButton());

    app().pressBack();
    app().advance(0.55);
    EXPECT_FALSE(shown("MessageBatterie"));
}

TEST_F(MainScene, TheBackKeyActsOnceUntilTheCloseStepRearmsIt)
{
    open();
    press("Messaggio");
    // Put up directly, without the steps that normally lead to it, so that two windows the back
    // key serves are on screen together.
    w("MessageBat_Riepilogo").setActive(true);

    app().pressBack(); // closes the contact window (priority 8 before 11)
    app().advance(0.2);
    app().pressBack(); // disarmed: ignored
    app().advance(0.2);
    EXPECT_TRUE(shown("MessageBat_Riepilogo"));
    // 0.2 + 0.2 + 0.15 s make 0.55 s since the first press: the contact window's close has just
    // fired and armed the key again.
    app().advance(0.15);
    EXPECT_FALSE(shown("MessageMessaggio"));
    EXPECT_TRUE(menu->windows().flagBackButton());
    EXPECT_TRUE(shown("MessageBat_Riepilogo"));

    app().pressBack(); // re-armed: the summary dialog closes, silently
    app().audio().clear();
    app().advance(0.55);
    EXPECT_FALSE(shown("MessageBat_Riepilogo"));
    // the summary's back returns to the year list
    EXPECT_TRUE(shown("MessageBat_Anno"));
    // Hidden by hand so that no window served by the back key is left for the next step.
    w("MessageBat_Anno").setActive(false);

    // with no window of the table on screen the key does nothing and stays armed
    press("HelpBatteria");
    app().pressBack();
    app().frames(3);
    EXPECT_TRUE(menu->windows().flagBackButton());
    // The help message is no such window: the back key leaves the box up, and it is closed by its
    // own button.
    EXPECT_TRUE(shown("MessageBox"));
    EXPECT_TRUE(shown("WindowPanel"));
    EXPECT_EQ(scene(), QStringLiteral("Main"));
}

TEST_F(MainScene, HelpOrvanaAndThePanel)
{
    open();
    press("HelpBatteria");
    app().advance(0.3);
    EXPECT_EQ(w("MessageTitoloBoxText").text(), QStringLiteral("Informazioni"));
    EXPECT_EQ(w("MessageBoxText").text(),
              QStringLiteral("Premi sul pulsante + per Aggiungi una nuova batteria di domande\n\n"
                             "oppure\n\nseleziona una batteria già scaricata con cui esercitarsi "
                             "premendo il pulsante blu"));
    EXPECT_NEAR(w("ButtonOk").position().x(), w("MessageBox").position().x(), 1e-6);
    EXPECT_FALSE(shown("ButtonAnnulla"));
    EXPECT_TRUE(sounds().isEmpty());
    app().screenshot(QStringLiteral("main-aiuto.png"));
    press("MessaggioOk");
    app().advance(0.55); // the box and its cover go

    ASSERT_TRUE(app().click(QStringLiteral("ApreOrvana")));
    // The test app's browser records the addresses it is asked to open, so the request can be
    // compared without leaving the app.
    EXPECT_EQ(app().browser().opened, QStringList { QStringLiteral("https://www.orvana.it") });

    app().advance(0.6);
    app().audio().clear();
    // Hiding the panel takes time and makes no sound here, while showing it again works at once
    // and plays the window sound.
    run("BackPanel");
    app().advance(0.55);
    EXPECT_FALSE(shown("WindowPanel"));
    EXPECT_TRUE(sounds().isEmpty());
    run("AprePanel");
    EXPECT_TRUE(shown("WindowPanel"));
    EXPECT_EQ(sounds(), QList<QString> { g().SuonoApreFinestra });
}

TEST_F(MainScene, TheCurrentBatteryShowsTheWholeOfAThreeLineTitle)
{
    // The width decides how the title wraps, so the layout is checked on each screen size. start()
    // is called directly because open() takes no size, and so `menu` is not set in this test.
    for (const QSize size : { phone, tallPhone, tablet }) {
        // given the longest title of the catalogue as the current battery
        Preferenze::setString(Pref::Last_Id_Concorso, QStringLiteral("1061"));
        Preferenze::setString(Pref::Last_Des_Concorso, titoloPiuLungo);
        start(QStringLiteral("Main"), size);
        app().advance(0.5);
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());

        // then its three lines are whole (year included) in a box between the logo and the panel
        auto *label = w("LabelBatteriaSelezionata").as<engine::ui::Label>();
        ASSERT_NE(label, nullptr);
        // Only the phone is sure to need three lines. The limit of 2.5 font sizes tells three
        // lines from two without depending on the exact line spacing.
        if (size == phone) {
            EXPECT_GT(label->contentHeight(), 2.5 * themeSize("fontNote")); // three lines
        }
        EXPECT_FALSE(label->overflows()) << name.toStdString();
        const QRectF box = onScreen("RiquadroBatteria");
        EXPECT_TRUE(box.contains(onScreen("LabelBatteriaSelezionata"))) << name.toStdString();
        EXPECT_LE(box.bottom(), onScreen("WindowPanel").top()) << name.toStdString();
        EXPECT_LE(onScreen("LogoMain").bottom(), box.top()) << name.toStdString();
        app().screenshot(QStringLiteral("main-titolo-lungo-%1.png").arg(name));
    }

    // and the box the label had before cuts the title: the tester fails a test on that
    start(QStringLiteral("Main"), phone);
    app().advance(0.5);
    const QSizeF whole = w("LabelBatteriaSelezionata").size();
    // Makes the label too low for its text on purpose, to prove that the overflow check used above
    // does notice a cut title.
    w("LabelBatteriaSelezionata").setSize({ whole.width(), 36 });
    app().frames(1);
    // An ASSERT, because the next line reads the first entry and an empty list has none.
    ASSERT_EQ(app().textOverflows().size(), 1);
    EXPECT_TRUE(app().textOverflows()[0].contains(QStringLiteral("LabelBatteriaSelezionata")));
    w("LabelBatteriaSelezionata").setSize(whole);
    // The overflow was intended, so its record is dropped; left in place, it would fail this test.
    app().forgetTextOverflows();
}

TEST_F(MainScene, AMessageLongerThanTheScreenScrollsInABoxThatFitsIt)
{
    open();
    MessageBoxMain &box = menu->messageBox();
    box.Message1button(QStringLiteral("Informazioni"), QStringLiteral("Una riga."), false);
    app().advance(0.5);
    // The height for a single line is the measure against which the long message's box must have
    // grown.
    const double short_ = w("MessageBox").size().height();

    // a text of forty paragraphs: the box reaches the screen's margins and its text scrolls
    QStringList paragraphs;
    for (int i = 1; i <= 40; ++i)
        paragraphs << QStringLiteral("Paragrafo %1 del messaggio.").arg(i);
    box.Message1button(QStringLiteral("Informazioni"), paragraphs.join(QStringLiteral("\n\n")),
                       false);
    app().advance(0.5);
    auto *scroll = w("ScrollMessageBox").as<engine::ui::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    // A largest offset above 0 means that the text is higher than the space it is shown in. The
    // bar agrees when its size, as a share of the whole, is below 1.
    EXPECT_GT(scroll->maxOffset(), 0);
    EXPECT_GT(w("MessageBox").size().height(), short_);
    EXPECT_NEAR(onScreen("MessageBox").top(), themeSize("screenMargin"), 1);
    EXPECT_LT(w("BarraMessageBox").item()->property("barSize").toDouble(), 1);
    // Leaves the text at its end, so that the offset of 0 checked below comes from the new message
    // and was not there already.
    scroll->scrollTo(scroll->maxOffset());
    app().screenshot(QStringLiteral("main-messaggio-lungo.png"));

    // the next message is read from its start
    box.Message1button(QStringLiteral("Informazioni"), paragraphs.join(QStringLiteral("\n")),
                       false);
    EXPECT_DOUBLE_EQ(scroll->offset(), 0);
}

TEST_F(MainScene, AMissingMainDatabaseAsksToFreeSpace)
{
    start(QStringLiteral("Startup")); // makes the state object of the run
    // The flag has to be set between the two scenes: Startup creates the state object, and Main
    // looks at the flag when it loads. That is why open() cannot be used here, and the controller
    // and the quit handler are set up by hand.
    g().DatabaseNonCopiato = true;
    app().engine().scenes().load(QStringLiteral("Main"));
    app().frame();
    menu = app().engine().scenes().controller<MenuMain>();
    ASSERT_NE(menu, nullptr);
    menu->setQuitHandler([this] { ++quits; });
    EXPECT_TRUE(shown("MessageBox"));
    EXPECT_EQ(w("MessageTitoloBoxText").text(), QStringLiteral("Attenzione"));
    EXPECT_EQ(
        w("MessageBoxText").text(),
        QStringLiteral("Database non trovato! E' necessario liberare spazio sul dispositivo"));
    EXPECT_FALSE(sounds().contains(g().SuonoErrore));
    // This type makes OK quit the app, as there is nothing to work with until space has been
    // freed.
    EXPECT_EQ(menu->messageBox().tipoMsgBox(), QStringLiteral("liberareS"));
    ASSERT_TRUE(app().click(QStringLiteral("ButtonOk")));
    EXPECT_EQ(quits, 1);
}

TEST_F(MainScene, ABoxOpenedWhileAnotherClosesStaysUpAndAsksOnlyItsOwnQuestion)
{
    // given: the red exit question, cancelled, so its delayed close is pending
    open();
    MessageBoxMain &box = menu->messageBox();
    box.show(QStringLiteral("Uscire dall'App?"), MessageBoxMain::Layout::TwoButtons,
             QStringLiteral("uscitaApp"), MessageBoxMain::Look::Danger);
    app().advance(0.3);
    ASSERT_TRUE(app().click(QStringLiteral("ButtonAnnulla")));
    // 0.2 s into the half second of the close. The new box opens now, and the wait after it
    // carries the clock to 0.7 s, well past the moment when the old close was due.
    app().advance(0.2);

    // when: a one-button box of no type opens before that close fires
    box.Message1button(QStringLiteral("Attenzione"), QStringLiteral("Fatto."), false);
    app().advance(0.5);

    // then: it stays, plain, and its OK only closes it
    EXPECT_TRUE(shown("MessageBox"));
    // The old type must be gone as well: were "uscitaApp" still set, OK on this plain message
    // would quit the app.
    EXPECT_EQ(box.tipoMsgBox(), QString());
    EXPECT_EQ(w("Windows").color().rgba(), QColor(Qt::white).rgba());
    EXPECT_EQ(w("MessageBoxText").color().rgba(), QColor(Qt::black).rgba());
    ASSERT_TRUE(app().click(QStringLiteral("ButtonOk")));
    EXPECT_EQ(quits, 0);
    // The new box's own close still works after the earlier one has been overtaken.
    app().advance(0.55);
    EXPECT_FALSE(shown("MessageBox"));
}
