/*
 * Shows the chosen entry in a field and opens a full-screen menu to change it. A click leads to
 * openList(), which puts a PopupMenu under the topmost item; a release there goes back to the
 * owner through choose() or closeList(). The menu works out its box and rows once, when it is
 * constructed, and the owner tracks it through a guarded pointer that also tells whether the list
 * is open.
 */
#include "engine/ui/PopupList.h"

#include <QMouseEvent>

namespace engine::ui {

// The open list: covers the whole screen so a tap outside the entries closes it.
class PopupMenu : public QQuickItem {
public:
    PopupMenu(PopupList *owner, QQuickItem *root)
        : QQuickItem(root)
        , owner(owner)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setZ(100000);
        setSize(root->size());
        const QPointF topLeft = owner->mapToItem(root, QPointF(0, owner->height() + 6));
        const qreal rows = owner->items().size() * rowHeight() + 12;
        // Open upwards when the list would leave the screen.
        const qreal top = topLeft.y() + rows > root->height()
            ? owner->mapToItem(root, QPointF(0, 0)).y() - rows - 6
            : topLeft.y();
        box = QRectF(topLeft.x(), qMax(0.0, top), owner->width(), rows);
        build();
    }
    qreal rowHeight() const { return owner->fontSize() * 2.0; }

    // The press must be accepted for the release to be delivered here.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        const QPointF at = event->position();
        if (box.contains(at)) {
            // The 6 is the padding above the first row. Division truncates toward zero, so a tap
            // in the top padding picks entry 0, while one in the bottom padding gives an index
            // past the end, which choose() rejects after closing the list.
            const int index = int((at.y() - box.top() - 6) / rowHeight());
            owner->choose(index);
        } else {
            owner->closeList();
        }
    }

private:
    void build()
    {
        // The menu is created from C++ and not by QML, so the engine comes from the owner. Parts
        // is needed only while building, since the items belong to the menu.
        Parts parts(this, qmlEngine(owner));
        if (!parts.available())
            return;
        part::shape(parts.rectangle(), boundingRect(), QColor(0, 0, 0, 40), 0);
        // The card's soft shadow, as a sprite's.
        for (int i = 4; i >= 1; --i)
            part::shape(parts.rectangle(), box.adjusted(-i * 0.8, i * 0.4, i * 0.8, i * 2.0),
                        QColor(0, 0, 0, 14), 16 + i * 0.8);
        part::shape(parts.rectangle(), box, Qt::white, 16);
        const QStringList items = owner->items();
        for (int i = 0; i < items.size(); ++i) {
            const QRectF row(box.left() + 6, box.top() + 6 + i * rowHeight(), box.width() - 12,
                             rowHeight());
            // Entries are compared by text, so duplicates of the current value are all
            // highlighted.
            if (items[i] == owner->value())
                part::shape(parts.rectangle(), row, QColor(0xe3, 0xec, 0xfb), 10);
            QQuickItem *text = parts.text();
            text->setProperty("textFormat", 0); // Text.PlainText
            text->setProperty("verticalAlignment", int(Qt::AlignVCenter));
            text->setProperty("color", QColor(0x22, 0x27, 0x33));
            part::font(text, owner->fontSize(), false);
            part::place(text, row.adjusted(14, 0, -14, 0));
            text->setProperty("text", items[i]);
        }
    }

    PopupList *owner;
    QRectF box;
};

PopupList::PopupList(QQuickItem *parent)
    : Node(parent)
{
}

PopupList::~PopupList()
{
    // The menu is a child of the root item, not of this one, so it would otherwise outlive its
    // owner.
    delete menu;
}

void PopupList::setItems(const QStringList &items)
{
    entries = items;
    restyle();
    Q_EMIT itemsChanged();
}

void PopupList::set(const QString &value, bool notify)
{
    if (current == value)
        return;
    // Stored before the signals, so that handlers read the new value.
    current = value;
    restyle();
    Q_EMIT valueChanged();
    if (notify)
        notifyChange();
}

void PopupList::setFontSize(qreal value)
{
    size = value;
    restyle();
    Q_EMIT lookChanged();
}

void PopupList::onClick()
{
    openList();
}

void PopupList::openList()
{
    if (menu || entries.isEmpty())
        return;
    QQuickItem *root = this;
    while (root->parentItem())
        root = root->parentItem();
    menu = new PopupMenu(this, root);
    Q_EMIT openChanged();
}

void PopupList::closeList()
{
    if (!menu)
        return;
    // This can run inside the menu's own release handler, so deletion waits for the event loop.
    // Hiding it and clearing the pointer at once makes isOpen() false by the time openChanged() is
    // emitted.
    menu->deleteLater();
    menu->setVisible(false);
    menu = nullptr;
    Q_EMIT openChanged();
}

void PopupList::choose(int index)
{
    // Closed first, so the list is already gone when the value's handlers run. An index out of
    // range only closes it.
    closeList();
    if (index >= 0 && index < entries.size())
        set(entries[index], true);
}

void PopupList::buildParts()
{
    field = parts.rectangle();
    valuePart = parts.text();
    chevronLeft = parts.rectangle();
    chevronRight = parts.rectangle();
    if (valuePart) {
        valuePart->setProperty("textFormat", 0); // Text.PlainText
        valuePart->setProperty("verticalAlignment", int(Qt::AlignVCenter));
        valuePart->setProperty("color", QColor(0x22, 0x27, 0x33));
    }
}

void PopupList::applyLook()
{
    if (!field)
        return;
    // The border is 2 wide and centred on this box, so it reaches 1 pixel outwards and stays
    // inside the item.
    const QRectF box = QRectF(0, 0, width(), height()).adjusted(1.5, 1.5, -1.5, -1.5);
    part::shape(field, box, Qt::white, 14, QColor(0xc9, 0xcf, 0xd8), 2);
    part::font(valuePart, size, false);
    part::place(valuePart, box.adjusted(16, 0, -44, 0));
    valuePart->setProperty("text", current);
    // The chevron.
    const qreal cx = box.right() - 24, cy = box.center().y();
    const QColor ink(0x5a, 0x63, 0x73);
    // The two strokes share their lower point, where the round ends join into a tip.
    part::stroke(chevronLeft, QPointF(cx - 7, cy - 3), QPointF(cx, cy + 4), 3, ink);
    part::stroke(chevronRight, QPointF(cx, cy + 4), QPointF(cx + 7, cy - 3), 3, ink);
}

} // namespace engine::ui
