#pragma once

#include "engine/ui/Node.h"

#include <QHash>
#include <functional>

namespace engine::ui {

// A recycling list inside a scroll view: a few row widgets (its children) stand for a longer
// list. List positions count downwards from the top as 0, −1, −2 …; a row that scrolls out of
// sight moves to the other end and the row callback fills it again with
// (row, wrapIndex = its place among the rows, realIndex = its new list position). With a lowest
// position below the highest, rows never go outside that range and the scroll stops there.
class WrapList : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal itemSize READ itemSize WRITE setItemSize NOTIFY rangeChanged)
    Q_PROPERTY(int lowestIndex READ lowestIndex WRITE setLowestIndex NOTIFY rangeChanged)
    Q_PROPERTY(int highestIndex READ highestIndex WRITE setHighestIndex NOTIFY rangeChanged)

public:
    using RowCallback = std::function<void(QQuickItem *row, int wrapIndex, int realIndex)>;

    explicit WrapList(QQuickItem *parent = nullptr);

    qreal itemSize() const { return step; }
    void setItemSize(qreal value);
    int lowestIndex() const { return lowest; }
    void setLowestIndex(int value);
    int highestIndex() const { return highest; }
    void setHighestIndex(int value);
    void setRowCallback(RowCallback callback) { onRow = std::move(callback); }

    // Puts the rows in order of their place on screen at positions 0, −1, −2 … and fills every
    // row through the callback.
    Q_INVOKABLE void sortRows();
    // Moves the rows that left the view to the other end (the scroll view calls it).
    void wrap();
    int realIndexOf(QQuickItem *row) const { return indexOf.value(row, 0); }
    // The height the scroll view may scroll through.
    qreal scrollExtent() const;

Q_SIGNALS:
    void rangeChanged();

protected:
    void componentComplete() override;

private:
    void placeRow(QQuickItem *row, int realIndex);
    bool inRange(int realIndex) const;
    void viewport(qreal &top, qreal &height) const;

    qreal step = 80;
    int lowest = 0;
    int highest = 0;
    RowCallback onRow;
    QList<QQuickItem *> rows;
    QHash<QQuickItem *, int> indexOf;
};

} // namespace engine::ui
