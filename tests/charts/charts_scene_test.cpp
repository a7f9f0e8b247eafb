// The three charts drawn offscreen: their parts made from the templates, placed and filled
// exactly, redrawn on demand, and the pixels of the screenshot in the colours they should be.
#include "SceneTester.h"
#include "presentation/PieGraph.h"
#include "presentation/PieIstoGraph.h"
#include "presentation/QmlTypes.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using engine::Widget;
using presentation::PieGraph;
using presentation::PieIstoGraph;

namespace {

// Loads the scene with all the charts anew for each test, so values set on a chart in one test do
// not reach the next.
class Charts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The chart types must be known to QML before the scene that uses them is loaded.
        presentation::registerQmlTypes();
        tester.registry().add(QStringLiteral("Grafici"),
                              QUrl(QStringLiteral("qrc:/charts/Charts.qml")));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test looks for
        // charts in a scene that did not load.
        ASSERT_TRUE(tester.load(QStringLiteral("Grafici"))) << tester.loadError().toStdString();
    }
    template<class T> T &chart(const char *name)
    {
        T *found = tester.find(QLatin1String(name)).as<T>();
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // The colour drawn at a point of the window, in layout pixels (405 × 720 is drawn 1:1).
    QColor pixel(const QImage &shot, QPointF at) { return shot.pixelColor(at.toPoint()); }
    static bool near(const QColor &a, const QColor &b)
    {
        // Each channel may differ by up to 6 of 255, which leaves room for rounding in the
        // drawing. Alpha is not compared.
        return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6
            && std::abs(a.blue() - b.blue()) <= 6;
    }
    // A point of the pie at `degrees` clockwise from the top, at `reach` of its radius.
    static QPointF onPie(const QQuickItem *pie, double degrees, double reach = 0.6)
    {
        // Scene y grows downwards, hence the minus before the cosine: 0° lies straight above the
        // centre and 90° to its right. The default reach of 0.6 keeps the point away from the
        // centre, where the wedges meet, and from the rim.
        const QPointF centre = pie->mapToScene({ pie->width() / 2, pie->height() / 2 });
        const double r = pie->width() / 2 * reach;
        const double a = degrees * std::numbers::pi / 180.0;
        return centre + QPointF(r * std::sin(a), -r * std::cos(a));
    }

    SceneTester tester;
};

TEST_F(Charts, ThePieHasOneWedgePerValueEachStartingWhereTheOneBeforeEnded)
{
    PieGraph &pie = chart<PieGraph>("Torta");
    const QList<QQuickItem *> wedges = pie.parts();
    ASSERT_EQ(wedges.size(), 5);
    // Each start is the sum of the fills before it times 360, for instance 0.3 × 360 = 108 and 0.4
    // × 360 = 144.
    const double fills[] = { 0.3, 0.1, 0.05, 0.05, 0.5 };
    const double starts[] = { 0, 108, 144, 162, 180 };
    for (int i = 0; i < 5; ++i) {
        const Widget wedge(wedges[i]);
        EXPECT_EQ(wedge.name(), QStringLiteral("Spicchio"));
        EXPECT_EQ(Widget(&pie).child(i), wedge); // the wedges are the chart's children, in order
        EXPECT_EQ(wedge.color(), pie.wedgeColors()[i]) << i;
        EXPECT_NEAR(wedge.fillAmount(), fills[i], 1e-9) << i;
        // The start angle is carried by the item's rotation, while its fill amount gives only the
        // length of the arc.
        EXPECT_NEAR(wedges[i]->rotation(), starts[i], 1e-9) << i;
    }

    // The drawing: the middle of each wedge's arc is in its colour.
    tester.frame();
    const QImage shot = tester.screenshot(QStringLiteral("charts.png"));
    for (int i = 0; i < 5; ++i) {
        // Half an arc is fill × 360 / 2, hence the 180: the second wedge starts at 108°, covers
        // 36° and has its middle at 126°.
        const double middle = starts[i] + fills[i] * 180.0;
        const QColor seen = pixel(shot, onPie(&pie, middle));
        EXPECT_TRUE(near(seen, pie.wedgeColors()[i]))
            << "wedge " << i << " at " << middle << "°: " << seen.name().toStdString();
    }
}

TEST_F(Charts, APieRedrawsOnlyWhenAskedAndAnEmptyOneDrawsNothing)
{
    PieGraph &pie = chart<PieGraph>("Torta");
    pie.setValues({ 0, 0, 0, 0, 1 });
    // setValues only stores the new numbers. The first wedge keeps its 0.3 until UpdateGraph works
    // out the fills again.
    EXPECT_NEAR(Widget(pie.parts()[0]).fillAmount(), 0.3, 1e-9); // not redrawn yet
    pie.UpdateGraph();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Widget(pie.parts()[i]).fillAmount(), 0.0) << i;
    EXPECT_EQ(Widget(pie.parts()[4]).fillAmount(), 1.0);
    EXPECT_EQ(pie.parts()[4]->rotation(), 0.0);
    tester.frame();
    QImage shot = tester.screenshot();
    // One point in each quarter of the circle shows that the last wedge covers it all.
    for (const double at : { 10.0, 100.0, 200.0, 300.0 })
        EXPECT_TRUE(near(pixel(shot, onPie(&pie, at)), pie.wedgeColors()[4])) << at;

    // The sum is 0 here, so a plain division would give a fill that is not a number. Fills and
    // rotations must be exactly 0.
    pie.setValues({ 0, 0, 0, 0, 0 });
    pie.UpdateGraph();
    for (QQuickItem *wedge : pie.parts()) {
        EXPECT_EQ(Widget(wedge).fillAmount(), 0.0);
        EXPECT_EQ(wedge->rotation(), 0.0);
    }
    tester.frame();
    shot = tester.screenshot();
    // The page's own colour is read from a point near the corner, which the layout has to keep
    // free of charts.
    const QColor page = pixel(shot, { 20, 20 });
    for (const double at : { 10.0, 100.0, 200.0, 300.0 })
        EXPECT_TRUE(near(pixel(shot, onPie(&pie, at)), page)) << at;
}

TEST_F(Charts, StackedBarsMakeOneColumnOfTheFixedTotal)
{
    PieIstoGraph &column = chart<PieIstoGraph>("Colonna");
    const QList<QQuickItem *> bars = column.parts();
    ASSERT_EQ(bars.size(), 2);
    // The fixed total is 40, so 25 fills 0.625 and 10 fills 0.25.
    EXPECT_NEAR(Widget(bars[0]).fillAmount(), 0.625, 1e-9);
    EXPECT_NEAR(Widget(bars[1]).fillAmount(), 0.25, 1e-9);
    // The second bar starts where the first ends: 0.625 of 180 pixels up, 1/360 world unit each.
    EXPECT_NEAR(Widget(bars[1]).position().y() - Widget(bars[0]).position().y(), 0.625 * 180 / 360,
                1e-9);
    EXPECT_NEAR(Widget(bars[0]).position().x(), Widget(bars[1]).position().x(), 1e-9);
    // The second bar has the higher z, so it is drawn over the first where the two items overlap.
    EXPECT_GT(bars[1]->z(), bars[0]->z());
    // Only the first value's number, in its colour.
    EXPECT_EQ(Widget(bars[0]).child(0).text(), QStringLiteral("25"));
    EXPECT_EQ(Widget(bars[0]).child(0).color(), column.wedgeColors()[0]);
    EXPECT_EQ(Widget(bars[1]).child(0).text(), QString());

    tester.frame();
    const QImage shot = tester.screenshot(QStringLiteral("charts_column.png"));
    // The item of a bar spans the whole column and its fill colours only a part, so the rectangle
    // of the first bar serves to measure both.
    const QRectF area = bars[0]->mapRectToScene(QRectF(0, 0, bars[0]->width(), bars[0]->height()));
    // Heights are given as a fraction from the foot, and are taken from the bottom edge because y
    // grows downwards.
    const auto at = [&](double fromFoot) {
        return pixel(shot, { area.center().x(), area.bottom() - fromFoot * area.height() });
    };
    EXPECT_TRUE(near(at(0.30), column.wedgeColors()[0]));
    // 0.60 and 0.66 lie on either side of the joint at 0.625, and 0.85 and 0.90 on either side of
    // the top at 0.625 + 0.25 = 0.875.
    EXPECT_TRUE(near(at(0.60), column.wedgeColors()[0]));
    EXPECT_TRUE(near(at(0.66), column.wedgeColors()[1]));
    EXPECT_TRUE(near(at(0.85), column.wedgeColors()[1]));
    EXPECT_TRUE(near(at(0.90), pixel(shot, { 20, 20 }))); // 5 of 40 stays empty
}

TEST_F(Charts, AStackedColumnRedrawnAgainAndAgainStaysInPlace)
{
    PieIstoGraph &column = chart<PieIstoGraph>("Colonna");
    const double start = Widget(column.parts()[1]).position().y();
    // An offset added to the bar's present position would move it further at every redraw. It has
    // to be worked out from the fixed starting place.
    for (int i = 0; i < 3; ++i)
        column.UpdateGraph();
    EXPECT_NEAR(Widget(column.parts()[1]).position().y(), start, 1e-9);

    column.setValues({ 10, 30 });
    column.UpdateGraph();
    EXPECT_NEAR(Widget(column.parts()[0]).fillAmount(), 0.25, 1e-9);
    EXPECT_NEAR(Widget(column.parts()[1]).fillAmount(), 0.75, 1e-9);
    // Up is negative y in the item's own coordinates: 10 of 40 fills 0.25, so the second bar sits
    // 45 of the 180 pixels above its starting place.
    EXPECT_NEAR(column.parts()[1]->y(), -0.25 * 180, 1e-9);
    EXPECT_EQ(Widget(column.parts()[0]).child(0).text(), QStringLiteral("10"));

    column.Reset();
    // Reset takes back the shift of the stacked bar, so every bar is at its starting place again.
    for (QQuickItem *bar : column.parts())
        EXPECT_EQ(bar->position(), QPointF(0, 0));
}

TEST_F(Charts, ABarChartWithNothingToShowIsEmptyAndSaysZero)
{
    PieIstoGraph &column = chart<PieIstoGraph>("Colonna");
    // Without a fixed total the sum of the values is used, and that is 0 too, so neither gives
    // anything to divide by.
    column.setTotaleFisso(0);
    column.setValues({ 0, 0 });
    // Both numbers are switched on, because this chart shows only the first one as built. A hidden
    // number is an empty text, while a shown zero must read 0.
    column.setNumVisibile({ true, true });
    column.UpdateGraph();
    for (QQuickItem *bar : column.parts()) {
        EXPECT_EQ(Widget(bar).fillAmount(), 0.0);
        EXPECT_EQ(bar->position(), QPointF(0, 0));
        EXPECT_EQ(Widget(bar).child(0).text(), QStringLiteral("0"));
    }
}

TEST_F(Charts, SideBySideBarsStandTheSpacingApartAlongTheirAxis)
{
    PieIstoGraph &columns = chart<PieIstoGraph>("Affiancate");
    const QList<QQuickItem *> bars = columns.parts();
    ASSERT_EQ(bars.size(), 3);
    // Shares of the sum 3 + 1 + 2 = 6.
    const double fills[] = { 0.5, 1.0 / 6, 1.0 / 3 };
    const char *numbers[] = { "3", "1", "2" };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Widget(bars[i]).fillAmount(), fills[i], 1e-9) << i;
        // Bars side by side move by a fixed spacing, whatever their fill: 0, 40 and 80 pixels
        // along x.
        EXPECT_EQ(bars[i]->position(), QPointF(40.0 * i, 0)) << i;
        EXPECT_EQ(Widget(bars[i]).child(0).text(), QLatin1String(numbers[i]));
    }

    PieIstoGraph &rows = chart<PieIstoGraph>("RigheAffiancate");
    ASSERT_EQ(rows.parts().size(), 2);
    // Horizontal bars are set apart downwards, along y, by 30 pixels.
    EXPECT_EQ(rows.parts()[1]->position(), QPointF(0, 30));
    EXPECT_NEAR(Widget(rows.parts()[0]).fillAmount(), 0.25, 1e-9);
    EXPECT_NEAR(Widget(rows.parts()[1]).fillAmount(), 0.75, 1e-9);
    EXPECT_EQ(Widget(rows.parts()[0]).child(0).text(), QStringLiteral("1"));
}

TEST_F(Charts, TheHorizontalTwinStacksAlongXAndKeepsItsLabelsColourFromTheBuild)
{
    PieIstoGraph &row = chart<PieIstoGraph>("Riga");
    const QList<QQuickItem *> bars = row.parts();
    ASSERT_EQ(bars.size(), 2);
    EXPECT_NEAR(Widget(bars[0]).fillAmount(), 0.4, 1e-9);
    EXPECT_NEAR(Widget(bars[1]).fillAmount(), 0.2, 1e-9);
    // The second bar starts where the first ends: 0.4 of 320 pixels, 128 to the right.
    EXPECT_NEAR(bars[1]->x(), 0.4 * 320, 1e-9);
    EXPECT_EQ(bars[1]->y(), 0.0);

    PieIstoGraph &rows = chart<PieIstoGraph>("RigheAffiancate");
    const Widget label = Widget(rows.parts()[0]).child(0);
    EXPECT_EQ(label.color(), rows.wedgeColors()[0]); // set when built
    // The label is a handle on the item in the scene, so this changes the chart's own label, and
    // the colour read after the redraw is that of the same item.
    label.setColor(Qt::black);
    rows.UpdateGraph();
    EXPECT_EQ(label.color(), QColor(Qt::black)); // the redraw leaves it

    tester.frame();
    const QImage shot = tester.screenshot();
    const QRectF area = row.mapRectToScene(QRectF(0, 0, row.width(), row.height()));
    const double y = area.center().y();
    // The fills end at 0.4 and 0.6 of the width, so 0.2 falls in the first bar, 0.5 in the second
    // and 0.8 on the bare page.
    EXPECT_TRUE(near(pixel(shot, { area.left() + 0.2 * area.width(), y }), row.wedgeColors()[0]));
    EXPECT_TRUE(near(pixel(shot, { area.left() + 0.5 * area.width(), y }), row.wedgeColors()[1]));
    EXPECT_TRUE(
        near(pixel(shot, { area.left() + 0.8 * area.width(), y }), pixel(shot, { 20, 20 })));
}

TEST_F(Charts, MakingTheChartAgainReplacesItsParts)
{
    PieGraph &pie = chart<PieGraph>("Torta");
    pie.setValues({ 1, 1, 2 });
    // Unlike UpdateGraph, MakeGraph builds the parts again, which is needed here because the
    // number of values goes from five to three.
    pie.MakeGraph();
    ASSERT_EQ(pie.parts().size(), 3);
    // The five old wedges must leave the chart's children at once, not just its list of parts,
    // since other code reaches the wedges by child index.
    EXPECT_EQ(Widget(&pie).childCount(), 3);
    EXPECT_NEAR(Widget(pie.parts()[2]).fillAmount(), 0.5, 1e-9);
    // 1 and 1 of 4 take 90° each, so the third wedge starts at 180°.
    EXPECT_NEAR(pie.parts()[2]->rotation(), 180, 1e-9);
    tester.frame();
    // Counted again after a frame, when work put off until then has had its chance to run.
    EXPECT_EQ(Widget(&pie).childCount(), 3);
}

} // namespace
