/*
 * Computes wedge and bar layouts as plain numbers. Both layouts divide each value by a total
 * through share(), and a total that is zero, negative or not finite leaves every part at its zero
 * defaults.
 */
#include "presentation/ChartGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace presentation::charts {

namespace {
// A share as a filled sprite holds it: limited to 0…1, nothing for a value that is no number.
double share(double value, double whole)
{
    const double fraction = value / whole;
    return std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
}

double sum(const QList<double> &values)
{
    return std::accumulate(values.cbegin(), values.cend(), 0.0);
}
} // namespace

QList<Wedge> pieWedges(const QList<double> &values)
{
    const double total = sum(values);
    QList<Wedge> wedges(values.size());
    // Written as a negation so that a NaN total is caught as well.
    if (!(total > 0) || !std::isfinite(total))
        return wedges;
    double angle = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        wedges[i] = { share(values[i], total), angle };
        // Advances by the limited fill, so a negative value takes no angle. Values 30, 10 and 60
        // start at 0, 108 and 144 degrees.
        angle += wedges[i].fill * 360.0;
    }
    return wedges;
}

double barTotal(const QList<double> &values, double fixedTotal)
{
    return fixedTotal != 0 ? fixedTotal : sum(values);
}

QList<Bar> bars(const QList<double> &values, double fixedTotal, bool stacked)
{
    const double total = barTotal(values, fixedTotal);
    QList<Bar> result(values.size());
    if (!(total > 0) || !std::isfinite(total))
        return result;
    double offset = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double fill = share(values[i], total);
        if (!stacked) {
            result[i] = { fill, 0 };
            continue;
        }
        // Cuts the bar to the room left: 70 and 50 over a fixed total of 100 give fills of 0.7 and
        // 0.3, and a third bar gets 0.
        result[i] = { std::min(fill, 1.0 - offset), offset };
        offset = std::min(1.0, offset + result[i].fill);
    }
    return result;
}

} // namespace presentation::charts
