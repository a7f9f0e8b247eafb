/*
 * Runs the widget toolkit against a real gallery scene, with a few tests of painting and markup
 * that need no scene. The Toolkit fixture loads Gallery.qml and keeps its controller, whose
 * counters and lists record what the widgets asked for; tests tap, type or call widgets and then
 * compare those records, widget state or screenshot pixels. Tests run frames or advance the clock
 * themselves, so steps, animations and deferred destruction are checked at chosen moments. Later
 * tests load further scenes and follow what ends with the old one, and in which order.
 */
#include "LogCapture.h"
#include "SceneTester.h"
#include "engine/loop/ScopedSwitch.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Controller.h"
#include "engine/scene/WindowInput.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Painting.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Window.h"
#include "engine/ui/WrapList.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPointingDevice>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

using engine::Widget;

namespace {

// The gallery's controller: counts what its widgets ask for.
class GalleryController : public engine::Controller {
public:
    // Ties action names carried by the gallery's widgets to code; a tap reaches the lambda by that
    // name, so renaming one here means renaming it in the QML.
    explicit GalleryController(engine::Engine &engine)
        : Controller(engine)
    {
        action("Conferma", [this] { ++confirmed; });
        action("ApreFinestra", [this] {
            find("MessageCopre").setActive(true);
            find("MessageBox").setActive(true);
        });
        action("ChiudiFinestra", [this] {
            // The trigger only starts the closing animation. The step started next hides the box
            // and its cover later, for an immediate setActive(false) would take the window away
            // before the animation showed.
            find("MessageBox").trigger("Chiudi");
            start(closeLater());
        });
        action("CambiaSuono", [this] { ++soundChanges; });
        action("NomeCambiato", [this] { ++nameChanges; });
        action("TemaCambiato", [this] { themes.append(find("OggettoSkin").selection()); });
    }
    void created() override { order.append("created"); }
    void update() override
    {
        // The question is put for the current frame number, so a press counts in the one frame it
        // falls in and not again in later updates.
        if (engine().backKey().wentDown(scheduler().frameCount()))
            ++backPresses;
    }
    void started() override { order.append("started"); }

    // Hides both widgets half a second later, long enough for the closing animation to finish
    // first. The step ends with its controller, so a scene change during the wait leaves the rest
    // unrun.
    engine::Step closeLater()
    {
        co_await engine::waitSeconds(0.5);
        find("MessageBox").setActive(false);
        find("MessageCopre").setActive(false);
    }

    int confirmed = 0;
    int soundChanges = 0;
    int nameChanges = 0;
    int backPresses = 0;
    QStringList themes;
    QStringList order;
};

class Toolkit : public ::testing::Test {
protected:
    void SetUp() override
    {
        tester.registry().add("Gallery", QUrl("qrc:/gallery/Gallery.qml"),
                              { engine::controller<GalleryController>() });
        ASSERT_TRUE(tester.load("Gallery")) << tester.loadError().toStdString();
        gallery = tester.engine().scenes().controller<GalleryController>();
        ASSERT_NE(gallery, nullptr);
    }

    // Takes the widget's centre in window coordinates as a pixel of the shot, which holds as long
    // as a screenshot has the window's size, one pixel to one unit. The offset is in pixels, y
    // downwards.
    QColor pixelAt(const QImage &shot, const Widget &widget, QPointF offsetFromCentre = {})
    {
        const QPointF p = engine::windowInput::centreOf(widget) + offsetFromCentre;
        return shot.pixelColor(p.toPoint());
    }

    SceneTester tester;
    // Belongs to the loaded scene. Once a test loads another scene, or Gallery again, this pointer
    // is stale and must not be used.
    GalleryController *gallery = nullptr;
};

QImage samplePicture()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor("#e35d5b"));
    p.setPen(Qt::NoPen);
    p.drawEllipse(4, 4, 56, 56);
    return image;
}

// Compares each channel by itself and ignores alpha. The tolerance of 40 absorbs blending and
// scaling, yet keeps the gallery's colours apart: #2f6fde and #e35d5b differ by 180 in red.
bool near(const QColor &a, const QColor &b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST_F(Toolkit, CreationThenStartRunWhenTheSceneLoads)
{
    EXPECT_EQ(gallery->order, QStringList({ "created", "started" }));
}

TEST_F(Toolkit, TheGalleryLooksLikeAPhoneScreenWithARealPieWedge)
{
    // given a picture from bytes, as a downloaded picture arrives
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    samplePicture().save(&buffer, "PNG");
    ASSERT_TRUE(tester.find("Icona").setPictureBytes(png));
    // and rows in both lists
    const QStringList subjects = { "Diritto amministrativo", "Contabilità", "Informatica",
                                   "Lingua inglese",         "Logica",      "Storia" };
    for (const QString &subject : subjects)
        Widget::instantiate(tester.find("PrefabRiga"), tester.find("GridRighe"))
            .child(0)
            .setText(subject);
    tester.find("GridRighe").reposition();
    // Real indexes run from 0 downwards, so 1 - realIndex numbers the entries from 1: index 0 is
    // Materia 1 and the lowest, -11, is Materia 12. The callback has to be set before sortRows,
    // which fills the rows through it.
    tester.find("GridMateria").setRowCallback([&](Widget row, int, int realIndex) {
        row.child(0).setText(QStringLiteral("Materia %1").arg(1 - realIndex));
    });
    tester.find("GridMateria").setLowestIndex(-11);
    tester.find("GridMateria").sortRows();
    tester.frames(2);
    // when
    const QImage shot = tester.screenshot("gallery.png");
    // then
    ASSERT_EQ(shot.size(), QSize(405, 720));
    EXPECT_TRUE(near(pixelAt(shot, tester.find("ButtonOk"), { 0, -18 }), QColor("#2f6fde")));
    EXPECT_TRUE(near(pixelAt(shot, tester.find("Icona")), QColor("#e35d5b")));
    // The pie: blue over the right half (0° to 180° clockwise from the top), green from 180° to
    // 288°, orange from 288° to 360°. Sample on a ring between the hole and the rim.
    const Widget pie = tester.find("Torta");
    // Turns an angle measured clockwise from the top into an offset 50 pixels from the centre.
    // Screen y grows downwards, hence the minus: 45° gives about (35, -35), the upper right.
    auto onRing = [&](double clockwiseFromTop) {
        const double a = clockwiseFromTop * M_PI / 180.0;
        return pixelAt(shot, pie, { 50 * std::sin(a), -50 * std::cos(a) });
    };
    EXPECT_TRUE(near(onRing(45), QColor("#2f6fde")));
    EXPECT_TRUE(near(onRing(135), QColor("#2f6fde")));
    EXPECT_TRUE(near(onRing(225), QColor("#17a566")));
    EXPECT_TRUE(near(onRing(320), QColor("#f5a623")));
    EXPECT_TRUE(near(pixelAt(shot, pie, { 0, 26 }), Qt::white)); // the hole, below its text
}

TEST_F(Toolkit, WidgetsShowingOnePictureShareOneTextureThatGoesWithTheLastOfThem)
{
    // given the screen drawn once
    tester.screenshot();
    // Counted after a first draw, since drawing the gallery may itself make textures that would
    // otherwise be mixed into the difference.
    const int before = engine::ui::pictureTextureCount();
    // when five widgets show the same picture at the same size
    QList<Widget> icons;
    for (int i = 0; i < 5; ++i)
        icons.append(Widget::instantiate(tester.find("PrefabIcona"), tester.find("CardPulsanti")));
    tester.screenshot();
    // then they draw it from one texture
    EXPECT_EQ(engine::ui::pictureTextureCount(), before + 1);
    // and when all but one go, it stays; with the last, it goes
    for (int i = 0; i < 4; ++i)
        icons[i].destroy();
    // A destroyed widget goes at the end of the frame, and the new draw brings the textures up to
    // date before they are counted.
    tester.frames(1);
    tester.screenshot();
    EXPECT_EQ(engine::ui::pictureTextureCount(), before + 1);
    icons[4].destroy();
    tester.frames(1);
    tester.screenshot();
    EXPECT_EQ(engine::ui::pictureTextureCount(), before);
}

TEST_F(Toolkit, ChildrenCountInDeclarationOrderAndButtonsCarryTheirActionName)
{
    const Widget card = tester.find("CardPulsanti");
    ASSERT_EQ(card.childCount(), 4);
    QStringList names;
    for (const Widget &child : card.children())
        names.append(child.name());
    EXPECT_EQ(names, QStringList({ "ButtonOk", "ApreFinestra", "Disattivo", "ChkSuono" }));
    EXPECT_EQ(tester.find("DownloadProgressBar").child(1).name(), "Percento");
    EXPECT_EQ(tester.find("CardListe/ScrollRighe/GridRighe").name(), "GridRighe");
    EXPECT_TRUE(tester.find("CardListe/Nessuno").isNull());
    // The card has children 0 to 3; an index past the end gives a null widget, as a path with an
    // unknown last part does.
    EXPECT_TRUE(card.child(4).isNull());
}

TEST_F(Toolkit, PositionsAreInWorldUnitsFromTheScreenCentreWithYUp)
{
    // The title's centre is at layout pixel (164, 43) of a 405 × 720 screen.
    const Widget title = tester.find("Titolo");
    // One world unit is 360 pixels, half the screen height, and the origin is the centre (202.5,
    // 360). So x is -38.5 / 360, about -0.107, and y, turned upwards, is 317 / 360, about 0.881.
    EXPECT_NEAR(title.position().x(), (164 - 202.5) / 360, 1e-9);
    EXPECT_NEAR(title.position().y(), (360 - 43) / 360.0, 1e-9);
    // ButtonOk's centre (100, 49) against its card's centre (188.5, 76).
    const Widget ok = tester.find("ButtonOk");
    EXPECT_NEAR(ok.localPosition().x(), (100 - 188.5) / 360, 1e-9);
    EXPECT_NEAR(ok.localPosition().y(), (76 - 49) / 360.0, 1e-9);

    const Widget box = tester.find("MessageBox");
    box.setPosition({ 0, 0 });
    EXPECT_NEAR(box.item()->x() + box.size().width() / 2, 202.5, 1e-9);
    EXPECT_NEAR(box.item()->y() + box.size().height() / 2, 360, 1e-9);
    // ButtonOk lies inside a card, so a world position has to be converted to the parent's
    // coordinates; reading it back checks both directions.
    ok.setPosition({ 0.5, -0.25 });
    EXPECT_NEAR(ok.position().x(), 0.5, 1e-9);
    EXPECT_NEAR(ok.position().y(), -0.25, 1e-9);
    ok.setLocalPosition({ 0.1, 0.05 });
    EXPECT_NEAR(ok.localPosition().x(), 0.1, 1e-9);
    EXPECT_NEAR(ok.localPosition().y(), 0.05, 1e-9);
}

TEST_F(Toolkit, FillAmountsStayWithinZeroAndOneAndShapeWhatIsDrawn)
{
    const Widget bar = tester.find("Barra");
    struct Case {
        double set, read;
    };
    for (Case c : { Case { 0.625, 0.625 }, Case { 1.5, 1.0 }, Case { -0.2, 0.0 },
                    Case { std::nan(""), 0.0 } }) {
        // Values beyond the range are clamped, 1.5 to 1 and -0.2 to 0. NaN is a case of its own:
        // ordering comparisons with it are false, so a simple clamp may let it through; here it
        // must read 0.
        bar.setFillAmount(c.set);
        EXPECT_DOUBLE_EQ(bar.fillAmount(), c.read) << c.set;
    }
    bar.setFillAmount(0.25);
    const QRectF visible = bar.as<engine::ui::Sprite>()->fillPath().boundingRect();
    EXPECT_NEAR(visible.width(), 195 * 0.25, 1e-6);
    EXPECT_NEAR(visible.left(), 0, 1e-6);

    const auto *wedge = tester.find("Spicchio").as<engine::ui::Sprite>();
    const QPainterPath half = wedge->fillPath(); // 0.5 clockwise from the top: the right half
    EXPECT_TRUE(half.contains(QPointF(100, 65)));
    EXPECT_FALSE(half.contains(QPointF(30, 65)));
}

TEST(Painting, ATintMultipliesEveryPixelAndLeavesSoftEdgesClean)
{
    // given: a white picture whose edge fades out, as drawn pictures have
    QImage picture(64, 1, QImage::Format_ARGB32);
    // Alpha climbs in steps of 4 from 0 to 252 over the 64 pixels, while the colour stays white,
    // so soft edges from clear to almost opaque are covered.
    for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, 0, qRgba(255, 255, 255, x * 4));
    struct Case {
        QColor tint;
    };
    const Case cases[] = { { QColor(255, 255, 255, 153) },
                           { QColor(254, 183, 224) },
                           { QColor(0, 0, 0, 51) },
                           { QColor(182, 182, 182) } };
    for (const Case &c : cases) {
        // when
        const QImage drawn = engine::ui::painting::tinted(picture, c.tint, picture.size());
        // then: each pixel is the picture's times the tint, a valid premultiplied pixel
        ASSERT_EQ(drawn.format(), QImage::Format_ARGB32_Premultiplied);
        for (int x = 0; x < drawn.width(); ++x) {
            // Read from the scan line, because pixelColor would convert the pixel back from
            // premultiplied form and hide a wrong stored value.
            const QRgb p = reinterpret_cast<const QRgb *>(drawn.constScanLine(0))[x];
            // At x = 32 the picture's alpha is 128; a tint alpha of 153 makes it 128 * 153 / 255 =
            // 76 after the integer division. Drawing may round instead, hence the tolerance of 1.
            const int alpha = x * 4 * c.tint.alpha() / 255;
            EXPECT_NEAR(qAlpha(p), alpha, 1) << x;
            // In premultiplied form a channel may not exceed alpha; a larger one is no valid
            // colour and can overflow when it is blended.
            EXPECT_LE(qRed(p), qAlpha(p)) << x;
            EXPECT_LE(qGreen(p), qAlpha(p)) << x;
            EXPECT_LE(qBlue(p), qAlpha(p)) << x;
            EXPECT_NEAR(qRed(p), alpha * c.tint.red() / 255, 1) << x;
            EXPECT_NEAR(qGreen(p), alpha * c.tint.green() / 255, 1) << x;
            EXPECT_NEAR(qBlue(p), alpha * c.tint.blue() / 255, 1) << x;
        }
    }
}

TEST(Markup, ColoursLinksAndStylesBecomeRichText)
{
    struct Case {
        const char *markup, *html;
    };
    // Six or eight hex digits in brackets are a colour; [nota] and [12345] are not and stay as
    // text, while a closing [-] with nothing open disappears. In eight digits the last two are
    // alpha: 80 is 128, and 128 / 255 is 0.501961. A colour left open is closed at the end.
    const Case cases[] = {
        { "[1d2cb2]blu[-] nero", "<span style=\"color:#1d2cb2\">blu</span> nero" },
        { "[url=impostazioni]qui[/url]", "<a href=\"impostazioni\">qui</a>" },
        { "[b]A[/b] & <b>", "<b>A</b> &amp; &lt;b&gt;" },
        { "riga\nriga", "riga<br/>riga" },
        { "[ff0000]aperto", "<span style=\"color:#ff0000\">aperto</span>" },
        { "[nota] [12345] [-]", "[nota] [12345] " },
        { "[ff000080]x[-]", "<span style=\"color:rgba(255,0,0,0.501961)\">x</span>" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(engine::ui::markupToHtml(c.markup).toStdString(), c.html) << c.markup;
    EXPECT_EQ(engine::ui::stripMarkup("[1d2cb2]Colori[-] e [url=x]link[/url]"), "Colori e link");
}

TEST_F(Toolkit, TheLinkUnderATouchPointIsFoundInTheLabel)
{
    const Widget label = tester.find("Sottotitolo");
    QStringList found;
    int plain = 0;
    for (int y = 2; y < 48; y += 4) {
        for (int x = 2; x < 357; x += 4) {
            const QPointF world = Widget::stageToWorld(
                tester.engine().stage(),
                label.item()->mapToItem(tester.engine().stage(), QPointF(x, y)));
            const QString link = label.linkAt(world);
            if (link.isEmpty())
                ++plain;
            else if (!found.contains(link))
                found.append(link);
        }
    }
    EXPECT_EQ(found, QStringList({ "https://example.org/guida" }));
    EXPECT_GT(plain, 0);
}

TEST_F(Toolkit, AFingerOnTheWindowIsTheLastTouchAsAMouseIs)
{
    // given: a touch screen, and two widgets apart
    const QPointingDevice finger(
        QStringLiteral("finger"), 1001, QInputDevice::DeviceType::TouchScreen,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0);
    const Widget label = tester.find("Sottotitolo");
    const Widget button = tester.find("ButtonOk");
    const auto touchAt = [&](QEvent::Type type, QEventPoint::State state, const Widget &target) {
        const QPointF at = engine::windowInput::centreOf(target);
        QTouchEvent event(type, &finger, Qt::NoModifier,
                          { QEventPoint(1, state, at, tester.window().mapToGlobal(at)) });
        QGuiApplication::sendEvent(&tester.window(), &event);
    };
    // when / then
    touchAt(QEvent::TouchBegin, QEventPoint::State::Pressed, label);
    EXPECT_NEAR(tester.engine().lastTouch().x(), label.position().x(), 1e-3);
    EXPECT_NEAR(tester.engine().lastTouch().y(), label.position().y(), 1e-3);
    touchAt(QEvent::TouchEnd, QEventPoint::State::Released, button);
    // The finger is lifted over another widget, so this shows that the release moves the last
    // touch too, not just the press.
    EXPECT_NEAR(tester.engine().lastTouch().y(), button.position().y(), 1e-3);
    tester.click(label);
    EXPECT_NEAR(tester.engine().lastTouch().y(), label.position().y(), 1e-3);
}

TEST_F(Toolkit, ANameTheSceneLacksIsLoggedOncePerNameAndScene)
{
    LogCapture log;
    const auto count = [&](const QString &line) { return log.lines().count(line); };
    EXPECT_TRUE(tester.find("TxtNome")); // there: nothing said
    EXPECT_FALSE(tester.find("TxtFinder"));
    EXPECT_FALSE(tester.find("TxtFinder"));
    EXPECT_FALSE(tester.find("CardCampi/Nessuno"));
    EXPECT_EQ(count("No widget TxtFinder in Gallery"), 1);
    EXPECT_EQ(count("No widget CardCampi/Nessuno in Gallery"), 1);
    EXPECT_EQ(log.lines().filter("No widget").size(), 2);
    // a widget's own search, and the next scene's, say it again
    EXPECT_FALSE(tester.find("CardCampi").find("TxtFinder"));
    EXPECT_EQ(count("No widget TxtFinder in CardCampi"), 1);
    ASSERT_TRUE(tester.load("Gallery"));
    EXPECT_FALSE(tester.find("TxtFinder"));
    // The count is 2 because the log keeps the line from before the reload. The same scene name
    // loaded again starts a new memory of names already reported.
    EXPECT_EQ(count("No widget TxtFinder in Gallery"), 2);
}

TEST_F(Toolkit, TextColourIsTheLabelsColourAndTheCaptionOfButtonsTogglesAndInputs)
{
    const QColor red = QColor::fromRgbF(0.8, 0, 0, 1);
    for (const char *name : { "Sottotitolo", "ButtonOk", "ChkSuono", "TxtNome" }) {
        const Widget widget = tester.find(name);
        const QColor before = widget.color();
        widget.setTextColor(red);
        EXPECT_EQ(widget.textColor(), red) << name;
        // A plain label has no body: its colour is its text colour, as the check after the loop
        // shows, so the unchanged-body check skips it.
        if (!widget.as<engine::ui::Label>()) {
            EXPECT_EQ(widget.color(), before) << name << ": the body keeps its colour";
        }
    }
    EXPECT_EQ(tester.find("Sottotitolo").color(), red);
    EXPECT_FALSE(Widget().textColor().isValid());
    Widget().setTextColor(red); // a missing widget ignores it
}

TEST_F(Toolkit, TextAlignmentMovesTheTextAndKeepsWhatItLeavesOut)
{
    // given: a short text in a wide label
    const Widget label = tester.find("Titolo");
    label.setText("Ok");
    // Draws the label and scans its box column by column from the left; the result is the distance
    // of the first pixel in the text colour, or -1 if there is none. Comparing these distances
    // shows movement without knowing the text's width.
    const auto inkLeft = [&] {
        tester.frame();
        const QImage shot = tester.screenshot();
        const QRect box
            = label.item()
                  ->mapRectToScene(QRectF(0, 0, label.size().width(), label.size().height()))
                  .toAlignedRect();
        for (int x = box.left(); x <= box.right(); ++x)
            for (int y = box.top(); y <= box.bottom(); ++y)
                if (near(shot.pixelColor(x, y), QColor("#1b2a4a"), 60))
                    return x - box.left();
        return -1;
    };
    label.setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(label.textAlignment(), Qt::AlignLeft | Qt::AlignTop);
    const int left = inkLeft();
    // when
    label.setTextAlignment(Qt::AlignHCenter);
    const int centred = inkLeft();
    label.setTextAlignment(Qt::AlignRight);
    const int right = inkLeft();
    // then
    EXPECT_EQ(label.textAlignment(), Qt::AlignRight | Qt::AlignTop);
    ASSERT_GE(left, 0);
    EXPECT_GT(centred, left + 60);
    EXPECT_GT(right, centred + 60);
    // A call with just a vertical flag replaces that direction and keeps the other, as the
    // horizontal calls above kept AlignTop.
    label.setTextAlignment(Qt::AlignBottom);
    EXPECT_EQ(label.textAlignment(), Qt::AlignRight | Qt::AlignBottom);
    EXPECT_EQ(tester.find("ButtonOk").textAlignment(), Qt::Alignment());
}

TEST_F(Toolkit, ButtonsCallTheirActionWhenTappedThroughTheWindow)
{
    // The return value says that the tap could be made, not that an action ran: the disabled
    // button below answers true as well.
    EXPECT_TRUE(tester.click("ButtonOk"));
    EXPECT_EQ(gallery->confirmed, 1);
    // disabled: no action
    EXPECT_TRUE(tester.click("Disattivo"));
    EXPECT_EQ(gallery->confirmed, 1);
    // not clickable: keeps its look, does nothing
    tester.find("ButtonOk").setClickable(false);
    tester.click("ButtonOk");
    EXPECT_EQ(gallery->confirmed, 1);
    tester.find("ButtonOk").setClickable(true);
    // a cover over the screen takes the touch
    tester.find("MessageCopre").setActive(true);
    tester.click("ButtonOk");
    EXPECT_EQ(gallery->confirmed, 1);
    tester.find("MessageCopre").setActive(false);
    // a hidden widget cannot be tapped, and a test that tries fails
    tester.find("CardPulsanti").setActive(false);
    // The macro catches the failure that click reports and passes just when its text contains
    // these words; without it the expected failure would fail this test.
    EXPECT_NONFATAL_FAILURE(tester.click("ButtonOk"), "not on screen");
    EXPECT_EQ(gallery->confirmed, 1);
}

TEST_F(Toolkit, RowButtonsBoundInCodeTakeThePlaceOfTheAction)
{
    int rowClicks = 0;
    tester.find("ButtonOk").onClick([&] { ++rowClicks; });
    tester.click("ButtonOk");
    EXPECT_EQ(rowClicks, 1);
    // onClick replaces the named action instead of adding to it, so Conferma does not run.
    EXPECT_EQ(gallery->confirmed, 0);
}

TEST_F(Toolkit, TogglesRaiseTheirChangeUnlessSetSilentlyAndGroupsAreExclusive)
{
    const Widget sound = tester.find("ChkSuono");
    ASSERT_TRUE(sound.toggleValue());
    tester.click("ChkSuono");
    EXPECT_FALSE(sound.toggleValue());
    EXPECT_EQ(gallery->soundChanges, 1);
    // With false as second argument the value changes without raising the event; the call with one
    // argument below raises it like a tap.
    sound.setToggleValue(true, false);
    EXPECT_TRUE(sound.toggleValue());
    EXPECT_EQ(gallery->soundChanges, 1);
    sound.setToggleValue(false);
    EXPECT_EQ(gallery->soundChanges, 2);

    // Two toggles of one group, made from the row template's parent for the purpose.
    auto *first = new engine::ui::Toggle(tester.find("CardCampi").item());
    auto *second = new engine::ui::Toggle(tester.find("CardCampi").item());
    first->setGroup(3);
    second->setGroup(3);
    first->setValue(true);
    second->setValue(true);
    EXPECT_FALSE(first->value());
    Widget(second).click(); // the one that is on stays on
    EXPECT_TRUE(second->value());
}

TEST_F(Toolkit, TypedTextArrivesInTheInputWithItsChangeEvent)
{
    ASSERT_TRUE(tester.type("TxtNome", "Anna"));
    EXPECT_EQ(tester.find("TxtNome").text(), "Anna");
    // Typing may raise the event once per letter, so just a lower bound is asked for; the single
    // setText afterwards must add exactly one.
    EXPECT_GE(gallery->nameChanges, 1);
    const int before = gallery->nameChanges;
    tester.find("TxtNome").setText(""); // a cleared text raises the change too
    EXPECT_EQ(gallery->nameChanges, before + 1);
}

TEST_F(Toolkit, AnInputHoldsNoMoreThanItsMaximumLengthHoweverTheTextArrives)
{
    auto *input = tester.find("TxtNome").as<engine::ui::Input>();
    ASSERT_NE(input, nullptr);
    input->setMaxLength(5);
    // The cases share one input and run in order, each starting from the text the one before left:
    // Giova is full for the single x, and the lower limit of 3 cuts it to Gio. The lambdas run at
    // c.give(), not while the table is built.
    const struct {
        const char *how;
        std::function<void()> give;
        QString held;
    } cases[] = {
        { "typed past the limit", [&] { tester.type("TxtNome", "Annamaria"); }, "Annam" },
        { "set by code", [&] { input->setText(QStringLiteral("Giovanni")); }, "Giova" },
        { "typed into a full field", [&] { tester.type("TxtNome", "x"); }, "Giova" },
        { "a lower limit", [&] { input->setMaxLength(3); }, "Gio" },
        { "no limit",
          [&] {
              // 0 switches the limit off. 40000 characters is more than the 32767 that a Qt Quick
              // TextInput takes by default, so leaving that default in place would show.
              input->setMaxLength(0);
              input->setText(QString(40000, 'a'));
          },
          QString(40000, 'a') },
    };
    for (const auto &c : cases) {
        c.give();
        EXPECT_EQ(input->text(), c.held) << c.how;
    }
}

TEST_F(Toolkit, AHintLongerThanItsInputEndsInAnEllipsisInsideTheField)
{
    auto *input = tester.find("TxtNome").as<engine::ui::Input>();
    ASSERT_NE(input, nullptr);
    const QString hint = QStringLiteral("Il tuo nome e il tuo cognome, come sul documento");
    input->setPlaceholder(hint);
    tester.frame();
    const QList<QQuickItem *> parts = input->childItems();
    // The placeholder is found by its text: an elided Text item still returns the whole string
    // from its text property and reports the cut through truncated.
    const auto shown = std::find_if(parts.begin(), parts.end(), [&](QQuickItem *part) {
        return part->property("text").toString() == hint;
    });
    ASSERT_NE(shown, parts.end());
    EXPECT_TRUE((*shown)->property("truncated").toBool());
    EXPECT_LE((*shown)->x() + (*shown)->width(), input->width());
}

TEST_F(Toolkit, APopupListOpensOnATapAndTheChosenEntryIsItsValue)
{
    tester.click("OggettoSkin");
    auto *list = tester.find("OggettoSkin").as<engine::ui::PopupList>();
    ASSERT_TRUE(list->isOpen());
    tester.screenshot("gallery-popup.png");
    // Choosing closes the list and raises the change once; the silent setSelection below alters
    // the value but leaves the themes at one entry.
    list->choose(1);
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(gallery->themes, QStringList({ "Asphalt" }));
    tester.find("OggettoSkin").setSelection("Wood", false);
    EXPECT_EQ(gallery->themes.size(), 1);
    EXPECT_EQ(tester.find("OggettoSkin").selection(), "Wood");
}

TEST_F(Toolkit, TheTriggerChiudiPlaysTheClosingAnimationAndTheStepHidesTheWindow)
{
    // given
    tester.click("ApreFinestra");
    tester.advance(0.3);
    const Widget box = tester.find("MessageBox");
    auto *window = box.as<engine::ui::Window>();
    ASSERT_TRUE(box.isActive());
    EXPECT_FALSE(window->isAnimating());
    EXPECT_DOUBLE_EQ(window->opacity(), 1.0);
    tester.screenshot("gallery-window.png");
    // when
    tester.click("ButtonSi");
    // then
    EXPECT_EQ(window->lastTrigger(), "Chiudi");
    EXPECT_TRUE(window->isClosing());
    // 0.4 s into the close the animation is over, but the step still waits. The next 0.1 s
    // completes its 0.5 s and the box goes inactive.
    tester.advance(0.4);
    EXPECT_TRUE(box.isActive());
    EXPECT_DOUBLE_EQ(window->opacity(), 0.0);
    tester.advance(0.1);
    EXPECT_FALSE(box.isActive());
    // shown again, it opens afresh
    box.setActive(true);
    tester.advance(0.3);
    EXPECT_DOUBLE_EQ(window->opacity(), 1.0);
}

TEST_F(Toolkit, RowsMadeFromATemplateAreLaidOutAndDestroyedAtTheEndOfTheFrame)
{
    const Widget grid = tester.find("GridRighe");
    const Widget prefab = tester.find("PrefabRiga");
    for (int i = 0; i < 6; ++i) {
        Widget row = Widget::instantiate(prefab, grid);
        ASSERT_FALSE(row.isNull());
        row.setName(QString::number(i));
        row.child(0).setText(QStringLiteral("Riga %1").arg(i + 1));
    }
    grid.reposition();
    ASSERT_EQ(grid.childCount(), 6);
    EXPECT_EQ(grid.child(5).name(), "5");
    // Rows stand 38 pixels apart and a row sits 3 pixels down in its cell: row 2 is at 2 * 38 + 3
    // = 79.
    EXPECT_NEAR(grid.child(2).item()->y(), 2 * 38 + 3, 1e-9);
    EXPECT_NEAR(grid.size().height(), 6 * 38, 1e-9);
    tester.frame();
    tester.screenshot("gallery-rows.png");

    grid.child(0).destroy();
    // Index 1 is still the second row here, since the first one is merely marked; if removal were
    // immediate, this would destroy row 2 instead. After the frame row 2 is the first left.
    grid.child(1).destroy();
    EXPECT_EQ(grid.childCount(), 6); // still there until the frame ends
    tester.frame();
    EXPECT_EQ(grid.childCount(), 4);
    EXPECT_EQ(grid.child(0).name(), "2");
}

TEST_F(Toolkit, TheScrollViewScrollsItsContentWithinBoundsAndMovesItsBar)
{
    const Widget grid = tester.find("GridRighe");
    for (int i = 0; i < 10; ++i)
        Widget::instantiate(tester.find("PrefabRiga"), grid);
    grid.reposition();
    auto *view = tester.find("ScrollRighe").as<engine::ui::ScrollView>();
    view->scrollTo(1000);
    // Ten rows of 38 make 380 pixels and the view shows 112, so the largest offset is 268. The bar
    // reads 1 there, and setting it to 0.5 moves the view to 134: the two follow each other.
    EXPECT_NEAR(view->offset(), 380 - 112, 1e-9);
    EXPECT_DOUBLE_EQ(tester.find("BarraRighe").value(), 1.0);
    tester.find("BarraRighe").setValue(0.5);
    EXPECT_NEAR(view->offset(), (380 - 112) / 2.0, 1e-9);
    tester.find("ScrollRighe").resetScroll();
    EXPECT_EQ(view->offset(), 0);
    tester.find("ScrollRighe").setScrollEnabled(false);
    EXPECT_FALSE(view->scrollEnabled());
}

TEST_F(Toolkit, AWrapListRecyclesRowsWithPositionsCountedDownFromZero)
{
    // given twelve entries shown through five rows
    const Widget list = tester.find("GridMateria");
    QList<std::tuple<int, int>> calls; // (wrapIndex, realIndex)
    list.setRowCallback([&](Widget row, int wrapIndex, int realIndex) {
        calls.append({ wrapIndex, realIndex });
        row.child(0).setText(QStringLiteral("Voce %1").arg(1 - realIndex));
    });
    list.setLowestIndex(1 - 12);
    // when
    list.sortRows();
    // then every row is filled at 0, −1 … −4
    EXPECT_EQ(
        calls,
        (QList<std::tuple<int, int>> { { 0, 0 }, { 1, -1 }, { 2, -2 }, { 3, -3 }, { 4, -4 } }));
    tester.frame();
    tester.screenshot("gallery-wraplist.png");

    // when scrolled by three rows, the rows that left the top come back at the bottom
    calls.clear();
    auto *view = tester.find("ScrollInfinito").as<engine::ui::ScrollView>();
    view->scrollTo(3 * 38);
    QList<int> real;
    for (auto [wrap, index] : calls)
        real.append(index);
    // Scrolled to 114 the view shows pixels 114 to 226, which needs entries 3 to 5. Two recycled
    // rows are enough: the five then hold entries 2 to 6, from pixel 76 to 266.
    EXPECT_EQ(real, QList<int>({ -5, -6 }));
    // scrolled to the end: no row goes below the lowest position
    view->scrollTo(100000);
    // Twelve entries of 38 are 456 pixels, less the 112 visible: the end is at 344, although just
    // five rows exist.
    EXPECT_NEAR(view->offset(), 12 * 38 - 112, 1e-9);
    int lowestSeen = 0;
    for (const Widget &row : list.children())
        lowestSeen = std::min(lowestSeen, list.as<engine::ui::WrapList>()->realIndexOf(row.item()));
    EXPECT_EQ(lowestSeen, -11);
    // and back at the top the first row shows entry 0 again
    view->resetPosition();
    QStringList texts;
    for (const Widget &row : list.children())
        texts.append(row.child(0).text());
    EXPECT_TRUE(texts.contains("Voce 1"));
}

TEST_F(Toolkit, LoadingAnotherSceneEndsTheOldControllerWithItsSteps)
{
    LogCapture log;
    tester.click("ApreFinestra");
    tester.click("ButtonSi"); // starts the 0.5 s close step
    // A QPointer turns null when its object is deleted, so it can be asked about the old root
    // after the load.
    QPointer<QQuickItem> oldRoot = tester.root().item();
    tester.registry().add("Again", QUrl("qrc:/gallery/Gallery.qml"),
                          { engine::controller<GalleryController>() });
    ASSERT_TRUE(tester.load("Again"));
    EXPECT_TRUE(oldRoot.isNull());
    EXPECT_EQ(tester.engine().scheduler().runningSteps(), 0);
    // Goes past the 0.5 s the old step was waiting for; had it survived, it would resume here with
    // its controller gone.
    tester.advance(1.0);
    EXPECT_FALSE(tester.find("MessageBox").isActive());

    tester.engine().scenes().load("Nowhere");
    tester.frame();
    EXPECT_EQ(tester.engine().scenes().current(), "Again");
    EXPECT_TRUE(log.contains("Unknown scene Nowhere"));
}

// A scene made ahead lies hidden on the stage while the current one runs, and comes on screen
// as it was made; its controllers are made at its load. Loaded before it is whole, it is made
// whole then; a load of another scene drops it.
TEST_F(Toolkit, ASceneMadeAheadComesOnScreenAsMadeAndItsControllersAtItsLoad)
{
    struct Counted : engine::Controller {
        Counted(engine::Engine &engine, int &made)
            : Controller(engine)
        {
            ++made;
        }
    };
    int made = 0;
    tester.registry().add("Ahead", QUrl("qrc:/gallery/Gallery.qml"),
                          { [&made](engine::Engine &e) -> std::unique_ptr<engine::Controller> {
                              return std::make_unique<Counted>(e, made);
                          } });
    engine::SceneManager &scenes = tester.engine().scenes();
    QQuickItem *stage = tester.engine().stage();
    const auto hiddenOnStage = [stage] {
        QList<QQuickItem *> hidden;
        for (QQuickItem *child : stage->childItems())
            if (!child->isVisible())
                hidden.append(child);
        return hidden;
    };
    struct Case {
        const char *what;
        int framesBeforeLoad;
        const char *loaded;
    } cases[] = { { "made over frames", 10, "Ahead" },
                  { "loaded at once", 0, "Ahead" },
                  { "another scene loaded", 10, "Gallery" } };
    for (const Case &c : cases) {
        ASSERT_TRUE(tester.load("Gallery")) << c.what;
        made = 0;
        const QPointer<QQuickItem> current = tester.root().item();
        // when
        scenes.prepare("Ahead");
        tester.frames(c.framesBeforeLoad);
        // then
        EXPECT_EQ(scenes.preparedScene(), "Ahead") << c.what;
        EXPECT_EQ(made, 0) << c.what;
        EXPECT_EQ(tester.root().item(), current.data()) << c.what;
        const QList<QQuickItem *> hidden = hiddenOnStage();
        // With no frame run, nothing has been built on the stage yet, so the second case loads
        // before the scene is whole; value(0) then gives a null pointer.
        EXPECT_EQ(hidden.size(), c.framesBeforeLoad > 0 ? 1 : 0) << c.what;
        const QPointer<QQuickItem> ahead = hidden.value(0);
        // when
        ASSERT_TRUE(tester.load(c.loaded)) << c.what;
        // then
        EXPECT_EQ(scenes.preparedScene(), "") << c.what;
        EXPECT_TRUE(current.isNull()) << c.what;
        EXPECT_TRUE(hiddenOnStage().isEmpty()) << c.what;
        EXPECT_EQ(stage->childItems().size(), 1) << c.what;
        EXPECT_TRUE(tester.root().item()->isVisible()) << c.what;
        EXPECT_TRUE(tester.find("MessageBox")) << c.what;
        if (QString(c.loaded) == "Ahead") {
            EXPECT_EQ(made, 1) << c.what;
            if (c.framesBeforeLoad > 0) { // the very scene that lay hidden, not a new one
                EXPECT_EQ(tester.root().item(), ahead.data()) << c.what;
            }
        } else {
            EXPECT_TRUE(ahead.isNull()) << c.what;
        }
    }
}

TEST_F(Toolkit, AStepsScopeGuardsRunWhileTheControllersOfItsSceneAreStillWhole)
{
    // given: a controller whose step raises a switch across a wait, and a member that notes
    // its own end
    struct Noted {
        std::shared_ptr<std::vector<std::string>> events;
        ~Noted() { events->push_back("member gone"); }
    };
    struct Guarded : engine::Controller {
        Guarded(engine::Engine &engine, std::shared_ptr<std::vector<std::string>> events)
            : Controller(engine)
            , member { std::move(events) }
        {
        }
        void started() override { start(hold()); }
        engine::Step hold()
        {
            // Copied into the step's own frame, so the switch can write its last entry without
            // reaching into the controller.
            const auto events = member.events;
            const engine::ScopedSwitch on(
                [events](bool up) { events->push_back(up ? "on" : "off"); });
            // Far longer than the 0.5 s the test advances, so the load finds the step suspended
            // here with the switch up. Destroying the suspended step runs the destructor of on,
            // which notes off; the controller's member must end after that.
            co_await engine::waitSeconds(10);
        }
        Noted member;
    };
    const auto events = std::make_shared<std::vector<std::string>>();
    tester.registry().add("Guarded", QUrl("qrc:/gallery/Gallery.qml"),
                          { [events](engine::Engine &e) -> std::unique_ptr<engine::Controller> {
                              return std::make_unique<Guarded>(e, events);
                          } });
    ASSERT_TRUE(tester.load("Guarded"));
    tester.advance(0.5);
    // when
    ASSERT_TRUE(tester.load("Gallery"));
    // then
    EXPECT_EQ(*events, (std::vector<std::string> { "on", "off", "member gone" }));
}

TEST_F(Toolkit, ObjectsKeptByTheEngineOutliveScenesAndASecondInstanceGoes)
{
    // The count is shared: the kept player ends with the engine, after this test's body.
    struct Player {
        explicit Player(std::shared_ptr<int> alive)
            : alive(std::move(alive))
        {
            // The parameter has the same name and was just moved from, so it is empty; this->
            // reaches the member.
            ++*this->alive;
        }
        ~Player() { --*alive; }
        std::shared_ptr<int> alive;
    };
    const auto alive = std::make_shared<int>(0);
    Player *first = tester.engine().keep(std::make_unique<Player>(alive));
    Player *second = tester.engine().keep(std::make_unique<Player>(alive));
    EXPECT_EQ(first, second);
    // One alive means that keep destroyed the second Player and returned the first.
    EXPECT_EQ(*alive, 1);
    tester.load("Gallery");
    EXPECT_EQ(tester.engine().held<Player>(), first);
}

TEST_F(Toolkit, EscapeIsTheBackKeySeenOnceByThePerFrameStep)
{
    tester.pressBack();
    tester.frames(3);
    EXPECT_EQ(gallery->backPresses, 1);
    EXPECT_FALSE(tester.engine().backKey().isDown());
}
