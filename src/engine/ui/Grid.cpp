/*
 * Places active children row by row and then sizes itself to the result. The setters store a value
 * and emit layoutChanged() but move nothing; after the grid is built, a new arrangement needs a
 * call to reposition().
 */
#include "engine/ui/Grid.h"

#include "engine/ui/Children.h"

namespace engine::ui {

Grid::Grid(QQuickItem *parent)
    : Node(parent)
{
}

void Grid::setColumns(int value)
{
    // At least 1, because reposition() divides by it.
    perLine = qMax(1, value);
    Q_EMIT layoutChanged();
}

void Grid::setCellWidth(qreal value)
{
    cellW = value;
    Q_EMIT layoutChanged();
}

void Grid::setCellHeight(qreal value)
{
    cellH = value;
    Q_EMIT layoutChanged();
}

void Grid::setSpacing(qreal value)
{
    gap = value;
    Q_EMIT layoutChanged();
}

void Grid::componentComplete()
{
    Node::componentComplete();
    reposition();
}

void Grid::reposition()
{
    const QList<Node *> children = toolkitChildren(this);
    int placed = 0;
    qreal y = 0;
    qreal rowHeight = 0;
    for (Node *child : children) {
        if (!child->isActive())
            continue;
        const int column = placed % perLine;
        // A new row starts below the tallest cell of the last one. With 2 columns, cellHeight 40
        // and spacing 10, the third child's cell starts at y = 50 and the content height becomes
        // 90.
        if (column == 0 && placed > 0) {
            y += rowHeight + gap;
            rowHeight = 0;
        }
        const qreal w = cellW > 0 ? cellW : width() / perLine;
        const qreal h = cellH > 0 ? cellH : child->height();
        // Centres the child in its cell; one larger than the cell sticks out equally on both
        // sides.
        child->setX(column * w + (w - child->width()) / 2);
        child->setY(y + (h - child->height()) / 2);
        rowHeight = qMax(rowHeight, h);
        ++placed;
    }
    content = placed > 0 ? y + rowHeight : 0;
    setImplicitHeight(content);
    setHeight(content);
    Q_EMIT layoutChanged();
}

} // namespace engine::ui
