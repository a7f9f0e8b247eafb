#pragma once

#include <QList>

// Where the parts of a chart go: the fractions, angles and offsets the chart components draw,
// worked out without any widget so that they can be checked exactly.
namespace presentation::charts {

// A pie wedge: how much of the full turn it fills (0…1) and where it starts, in degrees
// clockwise from the top.
struct Wedge {
    double fill = 0;
    double startDegrees = 0;
};

// One wedge per value, each starting where the one before ended. A pie whose values sum to 0
// (or to no number at all) is drawn empty: every wedge fills 0 from the top.
QList<Wedge> pieWedges(const QList<double> &values);

// A bar: how much of its length it fills (0…1) and, in a stacked chart, how far along the
// chart's axis it starts, as a fraction of the bar's length (0 for bars side by side).
struct Bar {
    double fill = 0;
    double offset = 0;
};

// The value that fills a bar completely: the fixed total, or the sum of the values when the
// fixed total is 0.
double barTotal(const QList<double> &values, double fixedTotal);

// One bar per value over barTotal. Stacked, each bar starts where the one before ended and
// never reaches past the chart's end. A total of 0 draws every bar empty at the start.
QList<Bar> bars(const QList<double> &values, double fixedTotal, bool stacked);

} // namespace presentation::charts
