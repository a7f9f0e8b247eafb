#include "engine/ui/PopupList.h"

#include "engine/ui/Painting.h"

#include <QMouseEvent>
#include <QPainter>

namespace engine::ui {

// The open list: covers the whole screen so a tap outside the entries closes it.
class PopupMenu : public QQuickPaintedItem {
public:
    PopupMenu(PopupList *owner, QQuickItem *root)
        : QQuickPaintedItem(root)
        , owner(owner)
    {
        setAntialiasing(true);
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
    }
    qreal rowHeight() const { return owner->fontSize() * 2.0; }

    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillRect(boundingRect(), QColor(0, 0, 0, 40));
        const QPainterPath card = painting::roundedRect(box, 16);
        painting::shadow(painter, card);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
        painter->drawPath(card);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(qRound(owner->fontSize()));
        painter->setFont(font);
        const QStringList items = owner->items();
        for (int i = 0; i < items.size(); ++i) {
            const QRectF row(box.left() + 6, box.top() + 6 + i * rowHeight(), box.width() - 12,
                             rowHeight());
            if (items[i] == owner->value()) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(QColor(0xe3, 0xec, 0xfb));
                painter->drawRoundedRect(row, 10, 10);
            }
            painter->setPen(QColor(0x22, 0x27, 0x33));
            painter->drawText(row.adjusted(14, 0, -14, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              items[i]);
        }
    }
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        const QPointF at = event->position();
        if (box.contains(at)) {
            const int index = int((at.y() - box.top() - 6) / rowHeight());
            owner->choose(index);
        } else {
            owner->closeList();
        }
    }

private:
    PopupList *owner;
    QRectF box;
};

PopupList::PopupList(QQuickItem *parent)
    : Node(parent)
{
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
}

PopupList::~PopupList()
{
    delete menu;
}

void PopupList::setItems(const QStringList &items)
{
    entries = items;
    update();
    Q_EMIT itemsChanged();
}

void PopupList::set(const QString &value, bool notify)
{
    if (current == value)
        return;
    current = value;
    update();
    Q_EMIT valueChanged();
    if (notify)
        notifyChange();
}

void PopupList::setFontSize(qreal value)
{
    size = value;
    update();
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
    menu->deleteLater();
    menu->setVisible(false);
    menu = nullptr;
    Q_EMIT openChanged();
}

void PopupList::choose(int index)
{
    closeList();
    if (index >= 0 && index < entries.size())
        set(entries[index], true);
}

void PopupList::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF field = QRectF(0, 0, width(), height()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter->setBrush(Qt::white);
    painter->setPen(QPen(QColor(0xc9, 0xcf, 0xd8), 2));
    painter->drawRoundedRect(field, 14, 14);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(size)));
    painter->setFont(font);
    painter->setPen(QColor(0x22, 0x27, 0x33));
    painter->drawText(field.adjusted(16, 0, -44, 0), Qt::AlignLeft | Qt::AlignVCenter, current);
    // The chevron.
    const qreal cx = field.right() - 24, cy = field.center().y();
    QPen pen(QColor(0x5a, 0x63, 0x73), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->drawPolyline(
        QPolygonF({ QPointF(cx - 7, cy - 3), QPointF(cx, cy + 4), QPointF(cx + 7, cy - 3) }));
}

} // namespace engine::ui
