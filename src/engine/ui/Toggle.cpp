#include "engine/ui/Toggle.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace engine::ui {

namespace {
QList<Toggle *> &allToggles()
{
    static QList<Toggle *> list;
    return list;
}
QQuickItem *rootOf(QQuickItem *item)
{
    while (item->parentItem())
        item = item->parentItem();
    return item;
}
} // namespace

Toggle::Toggle(QQuickItem *parent)
    : Node(parent)
{
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
    allToggles().append(this);
}

Toggle::~Toggle()
{
    allToggles().removeOne(this);
}

void Toggle::set(bool value, bool notify)
{
    if (on == value)
        return;
    on = value;
    if (on && groupId != 0)
        clearGroupPeers(notify);
    update();
    Q_EMIT valueChanged();
    if (notify)
        notifyChange();
}

void Toggle::clearGroupPeers(bool notify)
{
    QQuickItem *root = rootOf(this);
    const QList<Toggle *> peers = allToggles();
    for (Toggle *peer : peers) {
        if (peer != this && peer->groupId == groupId && peer->on && rootOf(peer) == root)
            peer->set(false, notify);
    }
}

void Toggle::onClick()
{
    if (groupId != 0 && on)
        return;
    set(!on, true);
}

void Toggle::setGroup(int group)
{
    if (groupId == group)
        return;
    groupId = group;
    Q_EMIT groupChanged();
}

void Toggle::setText(const QString &text)
{
    caption = text;
    update();
    Q_EMIT lookChanged();
}

void Toggle::setColor(const QColor &color)
{
    accent = color;
    update();
    Q_EMIT lookChanged();
}

void Toggle::setTextColor(const QColor &color)
{
    captionColor = color;
    update();
    Q_EMIT lookChanged();
}

void Toggle::setStyle(Style style)
{
    look = style;
    update();
    Q_EMIT lookChanged();
}

void Toggle::setFontSize(qreal size)
{
    captionSize = size;
    update();
    Q_EMIT lookChanged();
}

void Toggle::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal h = height();
    const qreal box = qMin(h, 40.0);
    const qreal top = (h - box) / 2;
    qreal textLeft;
    const QColor off(0xc9, 0xcf, 0xd8);
    QColor fill = on ? accent : off;
    if (!isEnabled())
        fill.setAlphaF(0.5);
    if (look == Style::Switch) {
        const QRectF track(2, top + box * 0.15, box * 1.6, box * 0.7);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(track, track.height() / 2, track.height() / 2);
        const qreal knob = track.height() - 6;
        const qreal x = on ? track.right() - knob - 3 : track.left() + 3;
        painter->setBrush(QColor(0, 0, 0, 30));
        painter->drawEllipse(QRectF(x, track.top() + 4, knob, knob));
        painter->setBrush(Qt::white);
        painter->drawEllipse(QRectF(x, track.top() + 3, knob, knob));
        textLeft = track.right() + 14;
    } else {
        const QRectF square(2, top + 2, box - 4, box - 4);
        painter->setPen(on ? Qt::NoPen : QPen(off.darker(115), 2.5));
        painter->setBrush(on ? fill : QColor(Qt::white));
        painter->drawRoundedRect(square, 8, 8);
        if (on) {
            QPen tick(Qt::white, box * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter->setPen(tick);
            QPainterPath mark;
            mark.moveTo(square.left() + square.width() * 0.24,
                        square.top() + square.height() * 0.52);
            mark.lineTo(square.left() + square.width() * 0.43,
                        square.top() + square.height() * 0.71);
            mark.lineTo(square.left() + square.width() * 0.77,
                        square.top() + square.height() * 0.32);
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(mark);
        }
        textLeft = square.right() + 14;
    }
    if (!caption.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(qMax(1, qRound(captionSize)));
        painter->setFont(font);
        painter->setPen(captionColor);
        painter->drawText(QRectF(textLeft, 0, width() - textLeft, h),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    }
}

} // namespace engine::ui
