/*
 * Checks the sound and camera code, first alone and then inside a loaded scene. The plain tests
 * put a MySoundPlayer over a RecordingAudio and read back the events it took down; the fixture
 * loads Presentation.qml, drives its widgets through window input or setActive, and reads the
 * one-shots from the tester's own recording. The player consults its settings object while
 * playing, so a test turns sound on or off by changing that object. QML types are registered
 * before the scene loads, and the fixture clears the recording last, so its tests count from zero.
 */
#include "LogCapture.h"
#include "SceneTester.h"
#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "core/SoundClips.h"
#include "engine/scene/WindowInput.h"
#include "engine/services/RecordingAudio.h"
#include "engine/ui/Label.h"
#include "presentation/AdattaCameraSuDispositivo.h"
#include "presentation/GlobalGenSoundSettings.h"
#include "presentation/MySoundPlayer.h"
#include "presentation/QmlTypes.h"

#include <QFile>
#include <gtest/gtest.h>

using engine::RecordingAudio;
using presentation::FixedSoundSettings;
using presentation::MySoundPlayer;
using Kind = RecordingAudio::Event::Kind;

TEST(MySoundPlayer, PlaysAtTheConfiguredVolumeAndANewEffectCutsTheOneSounding)
{
    // given
    RecordingAudio audio;
    FixedSoundSettings settings(true, 0.8);
    MySoundPlayer player(audio, settings);
    // when
    player.Play(core::clips::SuonoApreFinestra);
    player.Play(core::clips::SuonoErrore);
    // then
    ASSERT_EQ(audio.events().size(), 3);
    // Two calls leave three events: Play for the first clip, Stop that cuts it, and Play for the
    // second at index 2. The ASSERT above keeps these indexes within the list.
    EXPECT_EQ(audio.events()[0].kind, Kind::Play);
    EXPECT_DOUBLE_EQ(audio.events()[0].volume, 0.8);
    EXPECT_EQ(audio.events()[1].kind, Kind::Stop);
    EXPECT_EQ(audio.events()[2].clip, core::clips::SuonoErrore);
    EXPECT_EQ(MySoundPlayer::Instance(), &player);
}

TEST(MySoundPlayer, IsSilentWhileTheSoundIsOffAndHearsTheSwitchAtOnce)
{
    RecordingAudio audio;
    FixedSoundSettings settings(false, 1.0);
    MySoundPlayer player(audio, settings);
    player.Play(core::clips::SuonoOK);
    EXPECT_TRUE(audio.events().isEmpty());
    settings.on = true;
    player.Play(core::clips::SuonoOK);
    EXPECT_EQ(audio.clipsPlayed(), QList<engine::SoundClip>({ core::clips::SuonoOK }));
}

TEST(MySoundPlayer, EveryNamedClipIsPackagedAsAReadableWav)
{
    for (const engine::SoundClip &clip : core::clips::all) {
        QFile file(QStringLiteral(":/") + clip);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << clip.toStdString();
        // A WAV file opens with RIFF in bytes 0 to 3, a length in 4 to 7 and WAVE in 8 to 11, so
        // twelve bytes show both marks. A shorter file fails the check.
        const QByteArray head = file.read(12);
        EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE")) << clip.toStdString();
    }
}

struct AspectCase {
    int width, height;
    double size;
};

class CameraFitting : public ::testing::TestWithParam<AspectCase> { };

TEST_P(CameraFitting, TheOrthographicSizeFollowsTheTable)
{
    const AspectCase c = GetParam();
    // The cast comes before the division: as integers 1080 / 1920 would be 0 instead of 0.5625.
    EXPECT_NEAR(
        presentation::AdattaCameraSuDispositivo::orthographicSizeFor(double(c.width) / c.height),
        c.size, 1e-4);
}

// For tall screens the expected size is 0.5625 divided by the aspect: 1080 / 2340 is 0.4615 and
// gives 1.21875, 500 / 900 gives 1.0125. At 0.5606 the same division would give 1.0034, yet the
// table wants 1.0, so the rule stops at the threshold. At 0.6667 it wants 1.025, while 0.625 and
// 0.67 stay at 1.0.
INSTANTIATE_TEST_SUITE_P(
    Devices, CameraFitting,
    ::testing::Values(AspectCase { 1080, 1920, 1.0 }, AspectCase { 1080, 2340, 1.21875 },
                      AspectCase { 1200, 1920, 1.0 }, AspectCase { 1080, 1620, 1.025 },
                      AspectCase { 1536, 2048, 1.0 },
                      AspectCase { 5606, 10000, 1.0 }, // just above 0.5605574
                      AspectCase { 500, 900, 1.0125 }, AspectCase { 670, 1000, 1.0 }));

namespace {
class Presentation : public ::testing::Test {
protected:
    void SetUp() override
    {
        presentation::registerQmlTypes();
        player = MySoundPlayer::create(tester.engine(), settings);
        tester.registry().add("Presentazione", QUrl("qrc:/presentation/Presentation.qml"));
        ASSERT_TRUE(tester.load("Presentazione")) << tester.loadError().toStdString();
        // Loading the scene already plays the sound of a widget that is on screen with it; without
        // this the tests' counts would include it.
        tester.audio().clear();
    }
    QList<engine::SoundClip> oneShots() const
    {
        QList<engine::SoundClip> clips;
        for (const auto &e : const_cast<SceneTester &>(tester).audio().events()) {
            if (e.kind == Kind::OneShot)
                clips.append(e.clip);
        }
        return clips;
    }
    QPointF windowPoint(const QString &name, QPointF offset = {})
    {
        return engine::windowInput::centreOf(tester.find(name)) + offset;
    }

    // Declared before the tester and so destroyed after it, because the player made with the
    // tester's engine refers to these settings.
    FixedSoundSettings settings { true, 0.8 };
    SceneTester tester;
    MySoundPlayer *player = nullptr;
};
} // namespace

TEST_F(Presentation, ASecondPlayerDestroysItselfAndTheFirstOutlivesScenes)
{
    FixedSoundSettings other;
    EXPECT_EQ(MySoundPlayer::create(tester.engine(), other), player);
    ASSERT_TRUE(tester.load("Presentazione"));
    EXPECT_EQ(MySoundPlayer::Instance(), player);
}

TEST_F(Presentation, AWidgetPlaysItsClipOnItsEventAtItsVolumeAndPitch)
{
    tester.click("Tocca");
    ASSERT_EQ(oneShots(), QList<engine::SoundClip>({ "Sounds/click.wav" }));
    const auto &event = tester.audio().events().last();
    // 0.7 is the widget's own volume: the settings say 0.8, and multiplying the two would give
    // 0.56.
    EXPECT_DOUBLE_EQ(event.volume, 0.7);
    EXPECT_DOUBLE_EQ(event.pitch, 1.2);
}

TEST_F(Presentation, AHoverSoundPlaysOnceWhenThePointerEntersUntilItHasLeft)
{
    QQuickWindow *window = &tester.window();
    engine::windowInput::moveTo(window, windowPoint("Sopra"));
    engine::windowInput::moveTo(window, windowPoint("Sopra", { 10, 5 }));
    EXPECT_EQ(oneShots().size(), 1);
    // Leaving makes no sound of its own, hence still 1, but it arms the widget for the next entry.
    engine::windowInput::moveTo(window, { 5, 700 });
    EXPECT_EQ(oneShots().size(), 1);
    engine::windowInput::moveTo(window, windowPoint("Sopra"));
    EXPECT_EQ(oneShots().size(), 2);
}

TEST_F(Presentation, PressAndReleaseSoundsPlayOnTheirOwnEdge)
{
    QQuickWindow *window = &tester.window();
    engine::windowInput::moveTo(window, windowPoint("Premi"));
    engine::windowInput::press(window, windowPoint("Premi"));
    EXPECT_EQ(oneShots(), QList<engine::SoundClip>({ "Sounds/fatto.wav" }));
    engine::windowInput::release(window, windowPoint("Premi"));
    EXPECT_EQ(oneShots(), QList<engine::SoundClip>({ "Sounds/fatto.wav", "Sounds/ok.wav" }));
}

TEST_F(Presentation, ADisabledButtonPlaysNoClickOrHoverSound)
{
    QQuickWindow *window = &tester.window();
    engine::windowInput::moveTo(window, windowPoint("Spento"));
    tester.click("Spento");
    EXPECT_TRUE(oneShots().isEmpty());
}

TEST_F(Presentation, ShowAndHideSoundsFollowTheWidget)
{
    tester.find("Finestra").setActive(true);
    tester.find("Finestra").setActive(false);
    EXPECT_EQ(
        oneShots(),
        QList<engine::SoundClip>({ "Sounds/apre_finestra.wav", "Sounds/chiude_finestra.wav" }));
}

TEST_F(Presentation, AWidgetOnScreenWithItsSceneIsShownWhenItComesAndHiddenWhenItGoes)
{
    // when the scene is loaded again: the old one leaves the screen, the new one comes
    ASSERT_TRUE(tester.load("Presentazione"));
    // then the sign on screen with them sounds hidden, then shown; the hidden window, nothing
    EXPECT_EQ(oneShots(),
              QList<engine::SoundClip>({ "Sounds/chiude_scena.wav", "Sounds/apre_scena.wav" }));
}

TEST_F(Presentation, WithTheSoundOffNoWidgetSoundPlays)
{
    settings.on = false;
    tester.click("Tocca");
    tester.find("Finestra").setActive(true);
    engine::windowInput::moveTo(&tester.window(), windowPoint("Sopra"));
    player->Play(core::clips::SuonoOK);
    // All events are checked here, not just one-shots, because the direct Play would be recorded
    // under another kind.
    EXPECT_TRUE(tester.audio().events().isEmpty());
}

TEST_F(Presentation, TappingALinkOpensItAndOtherTapsOpenNothing)
{
    LogCapture log;
    const engine::Widget label = tester.find("Collegamenti");
    // Find a point on each link and one on plain text, through the label's own layout.
    QPointF onFirst, onSettings, onPlain;
    bool plainFound = false;
    // Tries a grid of points 3 pixels apart and keeps the first that fits each purpose. A point is
    // needed in two forms: p in scene coordinates for the tap, world for linkAt.
    for (int y = 2; y < 118; y += 3) {
        for (int x = 2; x < 343; x += 3) {
            const QPointF p = label.item()->mapToScene(QPointF(x, y));
            const QPointF world = engine::Widget::stageToWorld(
                tester.engine().stage(), tester.engine().stage()->mapFromScene(p));
            const QString link = label.linkAt(world);
            if (link == "https://example.org/a" && onFirst.isNull())
                onFirst = p;
            else if (link == "impostazioni" && onSettings.isNull())
                onSettings = p;
            else if (link.isEmpty() && !plainFound
                     && label.as<engine::ui::Label>()->plainText().size() > 0 && x > 150 && x < 200
                     && y > 5 && y < 30) {
                onPlain = p;
                plainFound = true;
            }
        }
    }
    // A point that was not found would still be (0, 0), and the taps below would land in the
    // window's corner.
    ASSERT_FALSE(onFirst.isNull());
    ASSERT_FALSE(onSettings.isNull());
    ASSERT_TRUE(plainFound);

    engine::windowInput::tap(&tester.window(), onFirst);
    engine::windowInput::tap(&tester.window(), onPlain);
    engine::windowInput::tap(&tester.window(), onSettings);

    // Three taps, one page: the link named impostazioni is logged like the others but does not
    // reach the browser. The log puts the link between X and Y, so XY alone stands for the tap on
    // plain text.
    EXPECT_EQ(tester.browser().opened, QStringList({ "https://example.org/a" }));
    EXPECT_TRUE(log.contains("Clicked on: Xhttps://example.org/aY"));
    EXPECT_TRUE(log.contains("Clicked on: XY"));
    EXPECT_TRUE(log.contains("Clicked on: XimpostazioniY"));
}

TEST_F(Presentation, ALinkToAnythingButAWebPageIsRefusedWhenTapped)
{
    LogCapture log;
    const engine::Widget label = tester.find("Collegamenti");
    for (const char *address :
         { "javascript:alert(1)", "file:///etc/passwd", "intent://scan/#Intent;end" }) {
        const QString link = QString::fromLatin1(address);
        label.setText("[url=" + link + "]Primo[/url] testo semplice");
        // The label gets a frame to lay out its new text before the search asks where the link
        // lies.
        tester.frame();
        QPointF onLink;
        for (int y = 2; y < 118 && onLink.isNull(); y += 3) {
            for (int x = 2; x < 343 && onLink.isNull(); x += 3) {
                const QPointF p = label.item()->mapToScene(QPointF(x, y));
                const QPointF world = engine::Widget::stageToWorld(
                    tester.engine().stage(), tester.engine().stage()->mapFromScene(p));
                if (label.linkAt(world) == link)
                    onLink = p;
            }
        }
        ASSERT_FALSE(onLink.isNull()) << link.toStdString();
        engine::windowInput::tap(&tester.window(), onLink);
        // The log keeps growing over the rounds, but each message carries its own address, so an
        // earlier refusal cannot satisfy a later check.
        EXPECT_TRUE(log.contains("Refused to open " + link)) << link.toStdString();
    }
    EXPECT_TRUE(tester.browser().opened.isEmpty());
}

TEST(CameraFittingScene, ATallScreenShowsMoreHeightAndKeepsTheWidth)
{
    presentation::registerQmlTypes();
    SceneTester tester(QSize(360, 780)); // 1080 × 2340
    tester.registry().add("Presentazione", QUrl("qrc:/presentation/Presentation.qml"));
    ASSERT_TRUE(tester.load("Presentazione"));
    EXPECT_NEAR(tester.engine().camera().orthographicSize(), 1.21875, 1e-4);
    // With 720 as the height at size 1, 720 × 1.21875 gives 877.5, and 877.5 × 360 / 780 gives the
    // unchanged width of 405.
    EXPECT_NEAR(tester.engine().stage()->width(), 405, 0.5);
    EXPECT_NEAR(tester.engine().stage()->height(), 877.5, 0.5);
    tester.screenshot("presentation-tall.png");
}

TEST(GlobalGenSoundSettings, ThePlayerHearsTheLiveStateAtEveryPlay)
{
    RecordingAudio audio;
    presentation::GlobalGenSoundSettings settings;
    MySoundPlayer player(audio, settings);
    player.Play(core::clips::SuonoOK); // no state yet: silent
    EXPECT_TRUE(audio.events().isEmpty());

    // The settings object was not handed this state; it is found at the next Play, after player
    // and settings were built.
    core::GlobalGen state;
    core::setSoundClips(state);
    state.Volume = 0.4f;
    player.Play(state.SuonoErrore);
    ASSERT_EQ(audio.clipsPlayed(), QList<engine::SoundClip>({ core::clips::SuonoErrore }));
    // 0.4f widened to double is about 6e-9 away from 0.4, so an exact comparison would fail.
    EXPECT_NEAR(audio.events().last().volume, 0.4, 1e-6);
    state.SuonoON = false;
    player.Play(state.SuonoOK);
    EXPECT_EQ(audio.clipsPlayed().size(), 1);
}
