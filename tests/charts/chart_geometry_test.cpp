// Where the charts' parts go: fill amounts, angles and offsets, as tables of cases.
#include "presentation/ChartGeometry.h"

#include <gtest/gtest.h>

using presentation::charts::Bar;
using presentation::charts::Wedge;

namespace {

// One row of the pie table. Fills are fractions of the whole circle and starts are in degrees;
// both lists need one entry for each value, since the test indexes them by wedge.
struct PieCase {
    const char *name;
    QList<double> values;
    QList<double> fills;
    QList<double> startDegrees;
};

class PieWedges : public ::testing::TestWithParam<PieCase> { };

TEST_P(PieWedges, EachWedgeFillsItsShareAndStartsWhereTheOneBeforeEnded)
{
    const PieCase &c = GetParam();
    const QList<Wedge> wedges = presentation::charts::pieWedges(c.values);
    // Stops here on a wrong count, before the loop indexes the expected lists.
    ASSERT_EQ(wedges.size(), c.values.size());
    for (qsizetype i = 0; i < wedges.size(); ++i) {
        // Shares such as 1/3 have no exact binary form, so fills and angles are compared within a
        // small tolerance.
        EXPECT_NEAR(wedges[i].fill, c.fills[i], 1e-12) << c.name << " wedge " << i;
        EXPECT_NEAR(wedges[i].startDegrees, c.startDegrees[i], 1e-9) << c.name << " wedge " << i;
    }
}

// A start is the sum of the fills before it times 360: 30 of 100 fills 0.3, so the second wedge
// starts at 108°. With 3, -1 and 2 the total is the plain sum, 4, which gives 0.75 and 0.5; the
// negative value fills 0 and does not move the next start from 270°.
INSTANTIATE_TEST_SUITE_P(
    Cases, PieWedges,
    ::testing::Values(
        PieCase { "one full wedge", { 0, 0, 0, 0, 1 }, { 0, 0, 0, 0, 1 }, { 0, 0, 0, 0, 0 } },
        // 108°, 36°, 18°, 18° and 180°
        PieCase { "five shares",
                  { 30, 10, 5, 5, 50 },
                  { 0.3, 0.1, 0.05, 0.05, 0.5 },
                  { 0, 108, 144, 162, 180 } },
        PieCase { "thirds", { 1, 1, 1 }, { 1.0 / 3, 1.0 / 3, 1.0 / 3 }, { 0, 120, 240 } },
        // nothing to share: drawn empty, never a wedge of no number
        PieCase { "all zero", { 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0 } },
        PieCase {
            "a negative value draws nothing", { 3, -1, 2 }, { 0.75, 0, 0.5 }, { 0, 270, 270 } },
        PieCase { "no values", {}, {}, {} }),
    [](const auto &info) {
        // GoogleTest takes only letters, digits and underscores in a case name, so "five shares"
        // becomes five_shares. Names must still differ after the change.
        std::string name = info.param.name;
        // The cast matters because std::isalnum is undefined for a negative char.
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// A fixedTotal of 0 means that the sum of the values is the total. Offsets are fractions of the
// chart's length, like the fills, and stay 0 when the bars are not stacked.
struct BarCase {
    const char *name;
    QList<double> values;
    double fixedTotal;
    bool stacked;
    double total;
    QList<double> fills;
    QList<double> offsets;
};

class Bars : public ::testing::TestWithParam<BarCase> { };

TEST_P(Bars, EachBarFillsItsShareOfTheTotalFromWhereItStarts)
{
    const BarCase &c = GetParam();
    EXPECT_DOUBLE_EQ(presentation::charts::barTotal(c.values, c.fixedTotal), c.total) << c.name;
    const QList<Bar> bars = presentation::charts::bars(c.values, c.fixedTotal, c.stacked);
    ASSERT_EQ(bars.size(), c.values.size());
    for (qsizetype i = 0; i < bars.size(); ++i) {
        EXPECT_NEAR(bars[i].fill, c.fills[i], 1e-12) << c.name << " bar " << i;
        EXPECT_NEAR(bars[i].offset, c.offsets[i], 1e-12) << c.name << " bar " << i;
    }
}

// With a fixed total of 40, 25 and 10 fill 0.625 and 0.25, and the second starts at 0.625. Beyond
// the total a bar gets only what is left: 8 of 10 fills 0.8, so the 5 is cut from 0.5 to 0.2. A
// single 15 of 10 is cut to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bars,
    ::testing::Values(
        // 5 of 40 stays empty above the two bars
        BarCase {
            "stacked of a fixed total", { 25, 10 }, 40, true, 40, { 0.625, 0.25 }, { 0, 0.625 } },
        BarCase { "side by side of their sum", { 3, 1 }, 0, false, 4, { 0.75, 0.25 }, { 0, 0 } },
        BarCase { "stacked of their sum", { 3, 1 }, 0, true, 4, { 0.75, 0.25 }, { 0, 0.75 } },
        BarCase {
            "three stacked", { 1, 2, 1 }, 8, true, 8, { 0.125, 0.25, 0.125 }, { 0, 0.125, 0.375 } },
        // a total of 0: empty bars at their start, never a fill of no number
        BarCase { "nothing of nothing", { 0, 0 }, 0, true, 0, { 0, 0 }, { 0, 0 } },
        BarCase { "nothing of a fixed total", { 0, 0 }, 40, true, 40, { 0, 0 }, { 0, 0 } },
        // values beyond the fixed total: the column stops at the chart's end
        BarCase { "more than the fixed total", { 8, 5 }, 10, true, 10, { 0.8, 0.2 }, { 0, 0.8 } },
        BarCase { "one bar beyond it", { 15 }, 10, false, 10, { 1 }, { 0 } }),
    [](const auto &info) {
        // The same renaming as for the pie cases.
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
