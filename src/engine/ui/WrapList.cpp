/*
 * Shows a long list with a few row items by moving those that scroll out of one end to the other
 * and reporting their new index to the row callback. sortRows() collects the rows and gives them
 * their first indices; wrap() then shifts indices by whole turns of the row count to follow the
 * viewport. Indices fall going down: 0 is the top row, -1 the one below it.
 */
#include "engine/ui/WrapList.h"

#include "engine/ui/Children.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine::ui {

WrapList::WrapList(QQuickItem *parent)
    : Node(parent)
{
}

void WrapList::componentComplete()
{
    Node::componentComplete();
    sortRows();
}

void WrapList::setItemSize(qreal value)
{
    step = qMax(1.0, value);
    Q_EMIT rangeChanged();
}

void WrapList::setLowestIndex(int value)
{
    lowest = value;
    Q_EMIT rangeChanged();
}

void WrapList::setHighestIndex(int value)
{
    highest = value;
    Q_EMIT rangeChanged();
}

bool WrapList::inRange(int realIndex) const
{
    // Equal bounds mean no limit at all, not a list of one row.
    return lowest == highest || (realIndex >= lowest && realIndex <= highest);
}

qreal WrapList::scrollExtent() const
{
    // Bounds -9 and 0 give ten steps; without a proper range the extent is that of the existing
    // rows.
    if (lowest < highest)
        return (highest - lowest + 1) * step;
    return rows.size() * step;
}

void WrapList::placeRow(QQuickItem *row, int realIndex)
{
    indexOf.insert(row, realIndex);
    row->setX((width() - row->width()) / 2);
    // Centres the row in its slot: with step 100, index -2 and a row 80 high, y is 200 + 10 = 210.
    row->setY(-realIndex * step + (step - row->height()) / 2);
}

void WrapList::viewport(qreal &top, qreal &height) const
{
    // The list is moved up by the scroll view; what shows is the view's window onto it.
    auto *view = qobject_cast<ScrollView *>(parentItem());
    top = view ? view->offset() : 0;
    height = view ? view->height() : this->height();
}

void WrapList::sortRows()
{
    rows.clear();
    const QList<Node *> children = toolkitChildren(this);
    for (Node *child : children)
        rows.append(child);
    // Rows at the same y keep their child order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    setHeight(rows.size() * step);
    for (int i = 0; i < rows.size(); ++i)
        placeRow(rows[i], -i);
    // Callbacks start only once all rows are placed. The second argument is the row's slot in the
    // sorted list, which wrapping leaves alone; only the real index changes.
    for (int i = 0; i < rows.size(); ++i) {
        if (onRow)
            onRow(rows[i], i, indexOf.value(rows[i]));
    }
    wrap();
}

void WrapList::wrap()
{
    if (rows.isEmpty())
        return;
    qreal top = 0, viewHeight = 0;
    viewport(top, viewHeight);
    const qreal centre = top + viewHeight / 2;
    const int count = int(rows.size());
    const qreal extents = step * count / 2;
    for (int i = 0; i < count; ++i) {
        QQuickItem *row = rows[i];
        // A long jump can need several moves; each one is a full turn of the rows.
        for (int guard = 0; guard < 1000; ++guard) {
            const int index = indexOf.value(row);
            const qreal rowCentre = -index * step + step / 2;
            const qreal distance = rowCentre - centre;
            int target;
            // With 5 rows of step 100 in a view 300 high scrolled to 300, the centre is 450 and
            // the reach 250. Row 0, centred at 50, is 400 above, so it takes index -5 and is
            // centred at 550.
            if (distance < -extents)
                target = index - count; // above the view: goes to the bottom
            else if (distance > extents)
                target = index + count; // below the view: goes to the top
            else
                break;
            // At an end of the list the row stays where it is, even outside the view, and keeps
            // its index.
            if (!inRange(target))
                break;
            placeRow(row, target);
            if (onRow)
                onRow(row, i, target);
        }
    }
}

} // namespace engine::ui
