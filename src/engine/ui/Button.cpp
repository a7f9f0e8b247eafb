#include "engine/ui/Button.h"

#include "engine/ui/Painting.h"

#include <QPainter>

namespace engine::ui {

Button::Button(QQuickItem *parent)
    : Sprite(parent)
{
    setColor(QColor(0x2f, 0x6f, 0xde));
    setRadius(22);
    setShadow(true);
}

void Button::componentComplete()
{
    Sprite::componentComplete();
    if (objectName().isEmpty() && !action().isEmpty())
        setObjectName(action());
}

void Button::setText(const QString &text)
{
    if (caption == text)
        return;
    caption = text;
    update();
    Q_EMIT textChanged();
}

void Button::setTextColor(const QColor &color)
{
    if (captionColor == color)
        return;
    captionColor = color;
    update();
    Q_EMIT textChanged();
}

void Button::setFontSize(qreal size)
{
    if (captionSize == size)
        return;
    captionSize = size;
    update();
    Q_EMIT textChanged();
}

void Button::setClickable(bool value)
{
    if (canClick == value)
        return;
    canClick = value;
    Q_EMIT clickableChanged();
}

void Button::itemChange(ItemChange change, const ItemChangeData &value)
{
    Sprite::itemChange(change, value);
    if (change == ItemEnabledHasChanged)
        update();
}

QColor Button::paintColor() const
{
    QColor base = Sprite::paintColor();
    if (!isEnabled()) {
        const int grey = qGray(base.rgb());
        QColor faded = QColor(grey, grey, grey).lighter(140);
        faded.setAlphaF(base.alphaF() * 0.55);
        return faded;
    }
    if (isPressed() && canClick)
        return painting::darker(base, 0.82);
    if (isHovered() && canClick)
        return painting::darker(base, 0.93);
    return base;
}

void Button::paint(QPainter *painter)
{
    Sprite::paint(painter);
    if (caption.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(captionSize)));
    font.setBold(true);
    painter->setFont(font);
    QColor pen = captionColor;
    if (!isEnabled())
        pen.setAlphaF(pen.alphaF() * 0.6);
    painter->setPen(pen);
    painter->drawText(bodyRect().adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap,
                      caption);
}

} // namespace engine::ui
