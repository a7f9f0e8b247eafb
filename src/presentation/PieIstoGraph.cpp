/*
 * Draws bar charts along either axis with one implementation, the horizontal class only passing
 * another orientation. During a build madePart() records where each bar starts, and UpdateGraph()
 * later sets the fills and, when stacked, offsets the bars from those starts. The property setters
 * signal without redrawing.
 */
#include "presentation/PieIstoGraph.h"

#include "engine/ui/Widget.h"
#include "presentation/ChartGeometry.h"
#include "presentation/NumberText.h"

namespace presentation {

PieIstoGraph::PieIstoGraph(QQuickItem *parent)
    : PieIstoGraph(Qt::Vertical, parent)
{
}

PieIstoGraph::PieIstoGraph(Qt::Orientation orientation, QQuickItem *parent)
    : Chart(parent)
    , axis(orientation)
{
}

PieIstoGraphOriz::PieIstoGraphOriz(QQuickItem *parent)
    : PieIstoGraph(Qt::Horizontal, parent)
{
}

// Generates setters that signal only on a real change. Spacing and the side-by-side or stacked
// starting points are applied in madePart(), so changing them takes a MakeGraph() to show fully.
#define BORAVIA_CHART_SETTER(Setter, field, Type)                                                  \
    void PieIstoGraph::Setter(Type value)                                                          \
    {                                                                                              \
        if (field == value)                                                                        \
            return;                                                                                \
        field = value;                                                                             \
        Q_EMIT shapeChanged();                                                                     \
    }
BORAVIA_CHART_SETTER(setImpilato, stacked, bool)
BORAVIA_CHART_SETTER(setTotaleFisso, fixedTotal, qreal)
BORAVIA_CHART_SETTER(setNumVisibile, numbers, const QList<bool> &)
BORAVIA_CHART_SETTER(setSpacing, gap, qreal)
#undef BORAVIA_CHART_SETTER

void PieIstoGraph::setNumVisibile(qsizetype i, bool visible)
{
    if (i < 0 || i >= numbers.size() || numbers[i] == visible)
        return;
    numbers[i] = visible;
    Q_EMIT shapeChanged();
}

// Writes or blanks the number in the part's first child. An index past the end of the visibility
// list counts as hidden, and the colour is touched only when the number shows and paint is set.
void PieIstoGraph::writeNumber(QQuickItem *part, qsizetype i, bool paint) const
{
    const engine::Widget label = engine::Widget(part).child(0);
    if (numbers.value(i, false)) {
        label.setText(decimalText(values().value(i)));
        if (paint)
            label.setColor(colorOf(i));
    } else {
        label.setText(QString());
    }
}

// Called by MakeGraph() in index order, which the appending relies on: bar 0 empties the old
// starts, and each later bar adds its own at its index.
void PieIstoGraph::madePart(QQuickItem *part, qsizetype i)
{
    // Built where the template puts a bar; side by side, each one further along the axis.
    if (i == 0)
        starts.clear();
    // With a gap of 20, bar 2 moves 40 to the right in the vertical chart, or 40 down in the
    // horizontal one. Stacked bars all share the template's position.
    QPointF along;
    if (!stacked)
        along = axis == Qt::Vertical ? QPointF(gap * qreal(i), 0) : QPointF(0, gap * qreal(i));
    starts.append(part->position() + along);
    part->setPosition(starts.last());
    writeNumber(part, i, true);
}

void PieIstoGraph::UpdateGraph()
{
    const QList<charts::Bar> layout = charts::bars(values(), fixedTotal, stacked);
    const QList<QQuickItem *> list = parts();
    for (qsizetype i = 0; i < list.size() && i < layout.size(); ++i) {
        QQuickItem *part = list[i];
        // The fill is set whether stacked or not, but only stacked bars are moved; the others stay
        // where madePart() put them.
        engine::Widget(part).setFillAmount(layout[i].fill);
        if (stacked) {
            // Placed from the chart's start at every redraw: up for a column, right for a row.
            const QPointF along = axis == Qt::Vertical
                ? QPointF(0, -layout[i].offset * part->height())
                : QPointF(layout[i].offset * part->width(), 0);
            part->setPosition(startOf(i) + along);
        }
        part->setZ(qreal(i + 1)); // a later bar lies over the one before
        // The vertical chart recolours its visible numbers at each redraw, so new wedge colours
        // reach them; the horizontal one keeps the colour from the build.
        writeNumber(part, i, axis == Qt::Vertical);
    }
}

void PieIstoGraph::Reset()
{
    // Side by side, UpdateGraph() does not move the bars, so there is nothing to put back.
    if (!stacked)
        return;
    const QList<QQuickItem *> list = parts();
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i]->setPosition(startOf(i));
}

} // namespace presentation
