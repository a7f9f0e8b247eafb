/*
 * Steps the start-up screen frame by frame and checks when it gives way to the main screen. Each
 * test stores its preferences, points the app at a server that answers, stays silent or cannot be
 * reached, and only then starts the scene. The main screen needs three things: the presentation
 * time has passed, the configuration step has ended and no block message is in force. Esci waives
 * only the first. An answer takes effect in a frame, so tests wait for the network and then
 * advance the clock.
 */
#include "AppScene.h"
#include "ScriptedServer.h"
#include "ServerProcess.h"
#include "core/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "startup/SplashScreen.h"
#include "startup/Upgrade.h"

using core::Preferenze;
using startup::SplashScreen;
using startup::Upgrade;
namespace Pref = core::Pref;

namespace {
// Changes show only at frame boundaries, so the timing checks allow a frame or two of this length.
constexpr double frame60 = 1.0 / 60.0;
const QString startSound = QStringLiteral("Sounds/apre_quiz.wav");
} // namespace

class StartupScene : public AppScene {
protected:
    bool shown(const char *name) { return app().find(QString::fromLatin1(name)).isActive(); }
    QString presentaText() { return app().find(QStringLiteral("Presenta/Testo")).text(); }
    // The count begins again with each start(): the switch test starts the scene twice and expects
    // no sound in its second round.
    int startSounds() { return int(app().audio().clipsPlayed().count(startSound)); }
};

TEST_F(StartupScene, PresentsThenLoadsTheMainScreenAfterFourPointThreeSeconds)
{
    ScriptedServer server;
    server.answer(documento(QString()));
    serverAt(server.host());
    start(QStringLiteral("Startup"));
    attendiRete();

    // when the screen has started: the brand at once, the rest on its schedule
    EXPECT_TRUE(shown("Orvana"));
    EXPECT_FALSE(shown("Presenta"));
    EXPECT_FALSE(shown("Logo"));
    EXPECT_FALSE(shown("Zelto"));
    // The checks bracket each change: at 0.55 s the sound has played but Presenta is hidden, at
    // 0.65 s Presenta is up, and at 1.35 s Logo and Zelto have joined it.
    app().advance(0.55);
    EXPECT_FALSE(shown("Presenta"));
    EXPECT_EQ(startSounds(), 1);
    app().advance(0.1);
    EXPECT_TRUE(shown("Presenta"));
    EXPECT_FALSE(shown("Logo"));
    app().advance(0.7);
    EXPECT_TRUE(shown("Logo"));
    EXPECT_TRUE(shown("Zelto"));
    app().screenshot(QStringLiteral("startup.png"));
    EXPECT_FALSE(g().InAggiornamentoDB);

    const double loaded = runUntilScene(QStringLiteral("Main"), 8);
    // The 1e-9 absorbs the rounding that builds up when frame times are summed.
    EXPECT_GE(loaded, SplashScreen::durataPresentazione - 1e-9);
    EXPECT_LE(loaded, SplashScreen::durataPresentazione + 2 * frame60 + 1e-9);
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(StartupScene, TheStartSoundFollowsTheStoredSwitch)
{
    for (int on : { 1, 0 }) {
        Preferenze::plain().setInt(Pref::SuonoON.name(), on);
        start(QStringLiteral("Startup"));
        // The sound is due between 0.19 s and 0.22 s, so these two steps enclose it. The switch
        // value doubles as the expected count: 1 for one sound, 0 for none.
        app().advance(0.19);
        EXPECT_EQ(startSounds(), 0) << on;
        app().advance(0.03);
        EXPECT_EQ(startSounds(), on) << on;
        // the pictures keep their schedule either way
        app().advance(1.3 - 0.22 + frame60);
        // The steps add up to 0.19 + 0.03 + 1.08 = 1.3 s, plus one frame for the change to take
        // effect.
        EXPECT_TRUE(shown("Logo")) << on;
    }
}

TEST_F(StartupScene, ASlowConfigurationStepHoldsTheScreenUntilItEnds)
{
    ScriptedServer server; // silent until told
    serverAt(server.host());
    start(QStringLiteral("Startup"));

    app().advance(1.05);
    EXPECT_TRUE(g().InAggiornamentoDB);
    EXPECT_TRUE(shown("ProgressBar")); // shown after 1 s while the step runs
    // With the answer already in, Presenta is up by 0.65 s; here the running step holds it back.
    EXPECT_FALSE(shown("Presenta"));
    app().screenshot(QStringLiteral("startup-aggiornamento.png"));
    // nothing has arrived, so nothing fills the bar: its segment sweeps it meanwhile
    const engine::Widget segmento = app().find(QStringLiteral("ProgressBar/Scorrimento"));
    EXPECT_TRUE(segmento.isActiveInHierarchy());
    EXPECT_DOUBLE_EQ(app().find(QStringLiteral("ProgressBar")).value(), 0);
    const double prima = segmento.localPosition().x();
    // Half a period puts the segment clearly elsewhere, whereas a whole one could bring it back to
    // where it was.
    app().advance(Upgrade::periodoScorrimento / 2);
    EXPECT_GT(std::abs(segmento.localPosition().x() - prima), 0.2);

    // frames of 1/20 s keep the test quick; the rules do not depend on the frame length
    while (now() < 10.0)
        app().frame(0.05);
    // The presentation time is long over by 10 s, so only the unfinished step still holds the
    // screen.
    EXPECT_EQ(scene(), QStringLiteral("Startup"));
    server.answer(documento(QString()));
    attendiRete();
    app().frame();
    ASSERT_FALSE(g().InAggiornamentoDB); // the step ends in the first frame after the answer
    const double ended = now();
    EXPECT_FALSE(shown("ProgressBar"));
    // The presentation time is not counted again after a late step: the main screen follows two
    // frames after the step ends.
    EXPECT_NEAR(runUntilScene(QStringLiteral("Main"), 16), ended + 2 * frame60, 1e-9);
}

TEST_F(StartupScene, ARequestThatNeverCompletesEndsAsFailedAtItsTimeout)
{
    // Without a stored block, the failed request is the only thing that can delay the main screen.
    Preferenze::setString(Pref::MessaggioBlocco, QString());
    ScriptedServer server; // never answers
    serverAt(server.host());
    start(QStringLiteral("Startup"));

    // With frames of 0.05 s the loop stops between 0.1 s and 0.05 s short of the limit, so the
    // request must still be pending at the checks below.
    while (now() < Upgrade::tempoMassimoRichiesta - 0.1)
        app().frame(0.05);
    EXPECT_TRUE(g().InAggiornamentoDB);
    EXPECT_EQ(scene(), QStringLiteral("Startup"));
    const double loaded = runUntilScene(QStringLiteral("Main"), 30);
    EXPECT_GE(loaded, Upgrade::tempoMassimoRichiesta);
    EXPECT_LE(loaded, Upgrade::tempoMassimoRichiesta + 3 * 0.05 + 1e-9);
}

TEST_F(StartupScene, ABlockMessageStopsThisAndEveryLaterStartUntilLifted)
{
    QTemporaryDir serverData;
    // A real server is used here because the block is set and lifted through the admin command,
    // which works on the same data directory.
    ServerProcess server(serverData.path());
    ASSERT_GT(server.port(), 0);
    const QString message
        = QStringLiteral("Servizio sospeso per manutenzione.\nRiprova più tardi.");
    ASSERT_EQ(fixture::admin(serverData.path(), { QStringLiteral("set-block"), message }).exitCode,
              0);
    serverAt(QStringLiteral("127.0.0.1:") + QString::number(server.port()));

    // this start: the message arrives and the start-up screen stays
    start(QStringLiteral("Startup"));
    attendiRete();
    // The returned time is of no use here: with a block in force the run simply ends at its 8 s
    // limit, and the scene is checked instead.
    runUntilScene(QStringLiteral("Main"), 8);
    EXPECT_EQ(scene(), QStringLiteral("Startup"));
    EXPECT_EQ(presentaText(), message);
    EXPECT_TRUE(shown("Presenta"));
    EXPECT_EQ(Preferenze::getString(Pref::MessaggioBlocco), message);
    app().screenshot(QStringLiteral("startup-blocco.png"));

    // a later start without network: the stored message, shown from the start
    serverAt(QStringLiteral("127.0.0.1:9"));
    start(QStringLiteral("Startup"));
    // Read before waiting for the network, which shows that the text comes from the preferences
    // and not from a request.
    EXPECT_EQ(presentaText(), message);
    attendiRete();
    runUntilScene(QStringLiteral("Main"), 8);
    EXPECT_EQ(scene(), QStringLiteral("Startup"));
    EXPECT_EQ(presentaText(), message);
    EXPECT_TRUE(shown("Presenta"));

    // the maker lifts the block: the next start goes through
    ASSERT_EQ(fixture::admin(serverData.path(), { QStringLiteral("lift-block") }).exitCode, 0);
    serverAt(QStringLiteral("127.0.0.1:") + QString::number(server.port()));
    start(QStringLiteral("Startup"));
    attendiRete();
    // The limit leaves only a small margin over the normal presentation time, so a lifted block
    // must not cost any extra delay.
    EXPECT_LT(runUntilScene(QStringLiteral("Main"), 8), 4.4);
    EXPECT_EQ(Preferenze::getString(Pref::MessaggioBlocco), QString());
}

TEST_F(StartupScene, AFourSentenceBlockMessageIsShownWholeOnEveryScreen)
{
    const QString message = QStringLiteral(
        "Il servizio è sospeso per una manutenzione straordinaria dei nostri server. Stiamo "
        "aggiornando le batterie di domande con i bandi del nuovo anno. L'applicazione tornerà "
        "disponibile entro poche ore, senza perdere i tuoi progressi. Grazie per la pazienza e "
        "buono studio!");
    for (const QSize size : { phone, tallPhone, tablet }) {
        // Stored directly and combined with an unreachable server, so that no answer can replace
        // the message in any of the three sizes.
        Preferenze::setString(Pref::MessaggioBlocco, message);
        serverAt(QStringLiteral("127.0.0.1:9"));
        start(QStringLiteral("Startup"), size);
        attendiRete();
        runUntilScene(QStringLiteral("Main"), 5);
        ASSERT_EQ(scene(), QStringLiteral("Startup"));
        ASSERT_EQ(presentaText(), message);

        // the box holds the four sentences without scrolling, above the version label
        auto *scroll
            = app().find(QStringLiteral("Presenta/ScrollPresenta")).as<engine::ui::ScrollView>();
        ASSERT_NE(scroll, nullptr);
        // A largest scroll offset of 0 means that the whole text fits in the visible area.
        EXPECT_DOUBLE_EQ(scroll->maxOffset(), 0) << size.width() << "x" << size.height();
        // Both edges are mapped to scene coordinates because the items may have different parents.
        // There y grows downwards, so a bottom no greater than the label's top means that the two
        // do not overlap.
        const auto bottom = [&](const char *name) {
            QQuickItem *item = app().find(QString::fromLatin1(name)).item();
            return item->mapToScene(QPointF(0, item->height())).y();
        };
        const auto top = [&](const char *name) {
            return app().find(QString::fromLatin1(name)).item()->mapToScene(QPointF()).y();
        };
        EXPECT_LE(bottom("Presenta"), top("OggettoDbVer"));
        app().screenshot(
            QStringLiteral("startup-blocco-lungo-%1x%2.png").arg(size.width()).arg(size.height()));
    }
}

TEST_F(StartupScene, SbloccoLiftsAStoredBlock)
{
    Preferenze::setString(Pref::MessaggioBlocco, QStringLiteral("Bloccato"));
    ScriptedServer server;
    server.answer(documento(QStringLiteral("sblocco")));
    serverAt(server.host());
    start(QStringLiteral("Startup"));
    EXPECT_EQ(presentaText(), QStringLiteral("Bloccato")); // restored while the step runs
    attendiRete();
    EXPECT_LT(runUntilScene(QStringLiteral("Main"), 8), 4.4);
    EXPECT_EQ(Preferenze::getString(Pref::MessaggioBlocco), QString());
}

TEST_F(StartupScene, OnlyTheFirstItemCounts)
{
    ScriptedServer server;
    // The second item carries a block that would stop the start if it were applied after the
    // first.
    server.answer(documento(
        QStringLiteral("sblocco"),
        QStringLiteral("<Item name=\"due\"><MessaggioBlocco>Bloccato</MessaggioBlocco></Item>")));
    serverAt(server.host());
    start(QStringLiteral("Startup"));
    attendiRete();
    EXPECT_LT(runUntilScene(QStringLiteral("Main"), 8), 4.4);
    EXPECT_EQ(Preferenze::getString(Pref::MessaggioBlocco), QString());
}

TEST_F(StartupScene, CancellingTheRequestKeepsTheStoredMessage)
{
    struct Case {
        QString stored;
        bool reachesMain;
    };
    // The same cancellation runs with and without a stored message: the first keeps the start
    // blocked, the second lets it through.
    for (const Case &c : { Case { QStringLiteral("Vecchio blocco"), false }, Case { {}, true } }) {
        Preferenze::setString(Pref::MessaggioBlocco, c.stored);
        ScriptedServer server;
        serverAt(server.host());
        start(QStringLiteral("Startup"));
        // At 1.5 s the silent server still keeps the step running, and the progress bar, due after
        // 1 s, is up.
        app().advance(1.5);
        ASSERT_TRUE(app().click(QStringLiteral("AnnullaAggiornamento")));
        // The click is followed by one frame, in which the step ends.
        app().frame();
        EXPECT_FALSE(g().InAggiornamentoDB);
        server.answer(documento(QStringLiteral("Nuovo blocco"))); // too late: not applied
        attendiRete();
        const double end = runUntilScene(QStringLiteral("Main"), 8);
        // Cancelling is not the same as receiving an empty document, which would have cleared the
        // stored message.
        EXPECT_EQ(Preferenze::getString(Pref::MessaggioBlocco), c.stored);
        if (c.reachesMain) {
            EXPECT_LT(end, 4.4);
        } else {
            EXPECT_EQ(scene(), QStringLiteral("Startup"));
            EXPECT_EQ(presentaText(), c.stored);
        }
    }
}

TEST_F(StartupScene, EsciLeavesEarlyOnlyWhenTheStepIsOverAndNothingBlocks)
{
    // during the configuration step: nothing
    {
        ScriptedServer server;
        serverAt(server.host());
        start(QStringLiteral("Startup"));
        app().advance(0.5);
        ASSERT_TRUE(app().click(QStringLiteral("Esci")));
        // Three frames are enough to tell, since an accepted Esci reaches the main screen within
        // two.
        app().frames(3);
        EXPECT_EQ(scene(), QStringLiteral("Startup"));
    }
    // with a stored block (offline): nothing
    Preferenze::setString(Pref::MessaggioBlocco, QStringLiteral("Bloccato"));
    serverAt(QStringLiteral("127.0.0.1:9"));
    start(QStringLiteral("Startup"));
    attendiRete();
    app().frame();
    ASSERT_FALSE(g().InAggiornamentoDB);
    // Calls the handler by name, so the outcome does not hinge on a click landing on the button.
    app().engine().scenes().invoke(QStringLiteral("Esci"));
    app().frames(3);
    EXPECT_EQ(scene(), QStringLiteral("Startup"));

    // step over, no block: the main screen at once
    Preferenze::setString(Pref::MessaggioBlocco, QString());
    start(QStringLiteral("Startup"));
    attendiRete();
    app().frame();
    ASSERT_FALSE(g().InAggiornamentoDB);
    // Taken just before the click, so the bound below measures the reaction to Esci and not the
    // presentation time.
    const double tapped = now();
    ASSERT_TRUE(app().click(QStringLiteral("Esci")));
    EXPECT_LE(runUntilScene(QStringLiteral("Main"), 8), tapped + 2 * frame60 + 1e-9);
}

TEST_F(StartupScene, VersionLabelAndInternalVersion)
{
    start(QStringLiteral("Startup"));
    const QString label = app().find(QStringLiteral("OggettoDbVer")).text();
    EXPECT_TRUE(label.startsWith(QStringLiteral("Ver. "))) << label.toStdString();
    EXPECT_TRUE(label.endsWith(QStringLiteral(" - db. ") + QString::number(g().VersioneDb)))
        << label.toStdString();
    attendiRete();
    // The step closes in a frame, not when the network falls quiet; the values below are read only
    // after that.
    app().frame();
    EXPECT_FALSE(g().InAggiornamentoDB);
    EXPECT_EQ(g().VersioneDbInterna, 1); // the packaged template's IMPOSTAZIONI row
    EXPECT_FALSE(g().MMaterie.isEmpty()); // InitMateria provisioned the main database

    // a stored version above the packaged one is outside its range: it reads as 0, so the
    // packaged template replaces the main file (keeping the user's rows) and is the one shown
    Preferenze::setInt(Pref::LastDbVer, g().VersioneDb + 4);
    start(QStringLiteral("Startup"));
    // Had the stored version counted, the label would end with the higher number and " rem.", so
    // this ending also rules out the suffix.
    EXPECT_TRUE(app()
                    .find(QStringLiteral("OggettoDbVer"))
                    .text()
                    .endsWith(QStringLiteral(" - db. ") + QString::number(g().VersioneDb)));
}
