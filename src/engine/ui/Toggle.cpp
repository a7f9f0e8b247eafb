/*
 * Runs a check box or switch and keeps groups exclusive. Toggles stand in one shared list from
 * constructor to destructor. A tap reaches onClick(), which calls set(); that stores the value,
 * turns off the others of the group through the list, then redraws and signals. applyLook() places
 * the parts made by buildParts() and shows either those of the switch or those of the check box.
 */
#include "engine/ui/Toggle.h"

#include <QList>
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
    allToggles().append(this);
}

Toggle::~Toggle()
{
    // The list holds plain pointers, so a toggle left in it would be read after its end.
    allToggles().removeOne(this);
}

void Toggle::set(bool value, bool notify)
{
    if (on == value)
        return;
    // Stored before the peers are cleared, so that a handler run by a peer's change already sees
    // this toggle on.
    on = value;
    if (on && groupId != 0)
        clearGroupPeers(notify);
    restyle();
    Q_EMIT valueChanged();
    if (notify)
        notifyChange();
}

void Toggle::clearGroupPeers(bool notify)
{
    QQuickItem *root = rootOf(this);
    const QList<Toggle *> peers = allToggles();
    for (Toggle *peer : peers) {
        // Toggles under another root item may use the same group number without being touched.
        if (peer != this && peer->groupId == groupId && peer->on && rootOf(peer) == root)
            peer->set(false, notify);
    }
}

void Toggle::onClick()
{
    // Only a tap is refused; set(false) from code can still leave the group with none on.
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
    restyle();
    Q_EMIT lookChanged();
}

void Toggle::setColor(const QColor &color)
{
    accent = color;
    restyle();
    Q_EMIT lookChanged();
}

void Toggle::setTextColor(const QColor &color)
{
    captionColor = color;
    restyle();
    Q_EMIT lookChanged();
}

void Toggle::setStyle(Style style)
{
    look = style;
    restyle();
    Q_EMIT lookChanged();
}

void Toggle::setFontSize(qreal size)
{
    captionSize = size;
    restyle();
    Q_EMIT lookChanged();
}

void Toggle::buildParts()
{
    track = parts.rectangle();
    knobShadow = parts.rectangle();
    knob = parts.rectangle();
    box = parts.rectangle();
    tickShort = parts.rectangle();
    tickLong = parts.rectangle();
    captionPart = parts.text();
    if (captionPart) {
        captionPart->setProperty("textFormat", 0); // Text.PlainText
        captionPart->setProperty("verticalAlignment", int(Qt::AlignVCenter));
        captionPart->setProperty("wrapMode", 1); // Text.WordWrap
    }
}

void Toggle::applyLook()
{
    if (!captionPart)
        return;
    const qreal h = height();
    // The graphic is at most 40 high and centred: a toggle 60 high gets side 40 and top 10.
    const qreal side = qMin(h, 40.0);
    const qreal top = (h - side) / 2;
    const QColor off(0xc9, 0xcf, 0xd8);
    QColor fill = on ? accent : off;
    if (!isEnabled())
        fill.setAlphaF(0.5);
    const bool isSwitch = look == Style::Switch;
    for (QQuickItem *item : { track, knobShadow, knob })
        item->setVisible(isSwitch);
    box->setVisible(!isSwitch);
    tickShort->setVisible(!isSwitch && on);
    tickLong->setVisible(!isSwitch && on);
    qreal textLeft;
    if (isSwitch) {
        // With side 40 the bar runs from 2 to 66 and is 28 high; the knob is 22 wide and stands at
        // 5 when off, at 41 when on.
        const QRectF bar(2, top + side * 0.15, side * 1.6, side * 0.7);
        part::shape(track, bar, fill, bar.height() / 2);
        const qreal knobSize = bar.height() - 6;
        const qreal x = on ? bar.right() - knobSize - 3 : bar.left() + 3;
        part::shape(knobShadow, QRectF(x, bar.top() + 4, knobSize, knobSize), QColor(0, 0, 0, 30),
                    knobSize / 2);
        part::shape(knob, QRectF(x, bar.top() + 3, knobSize, knobSize), Qt::white, knobSize / 2);
        textLeft = bar.right() + 14;
    } else {
        const QRectF square(2, top + 2, side - 4, side - 4);
        part::shape(box, square, on ? fill : QColor(Qt::white), 8,
                    on ? Qt::transparent : off.darker(115), on ? 0 : 2.5);
        const auto at = [&square](qreal x, qreal y) {
            return QPointF(square.left() + square.width() * x, square.top() + square.height() * y);
        };
        const qreal pen = side * 0.11;
        // Both strokes use the point (0.43, 0.71), given as fractions of the box, so the tick
        // stays joined at every size.
        part::stroke(tickShort, at(0.24, 0.52), at(0.43, 0.71), pen, Qt::white);
        part::stroke(tickLong, at(0.43, 0.71), at(0.77, 0.32), pen, Qt::white);
        textLeft = square.right() + 14;
    }
    captionPart->setVisible(!caption.isEmpty());
    part::font(captionPart, captionSize, false);
    captionPart->setProperty("color", captionColor);
    part::place(captionPart, QRectF(textLeft, 0, width() - textLeft, h));
    captionPart->setProperty("text", caption);
}

} // namespace engine::ui
