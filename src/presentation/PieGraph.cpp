/*
 * Draws the pie by giving each part its fill and turning it about its centre to its start angle.
 * Values added since the last MakeGraph() have no part, yet they count in the total.
 */
#include "presentation/PieGraph.h"

#include "engine/ui/Widget.h"
#include "presentation/ChartGeometry.h"

namespace presentation {

PieGraph::PieGraph(QQuickItem *parent)
    : Chart(parent)
{
}

void PieGraph::UpdateGraph()
{
    const QList<charts::Wedge> wedges = charts::pieWedges(values());
    const QList<QQuickItem *> list = parts();
    for (qsizetype i = 0; i < list.size() && i < wedges.size(); ++i) {
        engine::Widget(list[i]).setFillAmount(wedges[i].fill);
        list[i]->setTransformOrigin(QQuickItem::Center);
        list[i]->setRotation(wedges[i].startDegrees); // Qt turns clockwise
    }
}

} // namespace presentation
