#include "engine/ui/Sprite.h"

#include "engine/services/Resources.h"
#include "engine/ui/Painting.h"

#include <QLinearGradient>
#include <QPainter>

namespace engine::ui {

Sprite::Sprite(QQuickItem *parent)
    : Node(parent)
{
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
}

void Sprite::setColor(const QColor &color)
{
    if (tint == color)
        return;
    tint = color;
    update();
    Q_EMIT colorChanged();
}

void Sprite::setSpriteName(const QString &spriteName)
{
    if (name == spriteName)
        return;
    name = spriteName;
    update();
    Q_EMIT spriteNameChanged();
}

void Sprite::setFillMethod(FillMethod value)
{
    if (method == value)
        return;
    method = value;
    update();
    Q_EMIT fillChanged();
}

void Sprite::setFillAmount(qreal value)
{
    // NaN (an empty chart's 0/0) reads as nothing filled.
    const qreal limited = qIsNaN(value) ? 0.0 : qBound(0.0, value, 1.0);
    if (amount == limited)
        return;
    amount = limited;
    update();
    Q_EMIT fillChanged();
}

void Sprite::setFillClockwise(bool value)
{
    if (clockwise == value)
        return;
    clockwise = value;
    update();
    Q_EMIT fillChanged();
}

void Sprite::setFillOrigin(FillOrigin value)
{
    if (origin == value)
        return;
    origin = value;
    update();
    Q_EMIT fillChanged();
}

#define BORAVIA_LOOK_SETTER(Setter, field, Type)                                                   \
    void Sprite::Setter(Type value)                                                                \
    {                                                                                              \
        if (field == value)                                                                        \
            return;                                                                                \
        field = value;                                                                             \
        update();                                                                                  \
        Q_EMIT lookChanged();                                                                      \
    }
BORAVIA_LOOK_SETTER(setShape, form, Shape)
BORAVIA_LOOK_SETTER(setRadius, cornerRadius, qreal)
BORAVIA_LOOK_SETTER(setShadow, dropShadow, bool)
BORAVIA_LOOK_SETTER(setBorderColor, border, const QColor &)
BORAVIA_LOOK_SETTER(setBorderWidth, borderSize, qreal)
BORAVIA_LOOK_SETTER(setGradientTo, gradient, const QColor &)
BORAVIA_LOOK_SETTER(setMirrored, flipped, bool)
#undef BORAVIA_LOOK_SETTER

QRectF Sprite::bodyRect() const
{
    // Leave room for the shadow inside the item so it is not cut off.
    const qreal inset = dropShadow ? 4.0 : 0.0;
    return QRectF(0, 0, width(), height()).adjusted(inset, inset / 2, -inset, -inset * 1.5);
}

QPainterPath Sprite::bodyPath() const
{
    const QRectF rect = bodyRect();
    if (form == Shape::Ellipse) {
        QPainterPath path;
        path.addEllipse(rect);
        return path;
    }
    return painting::roundedRect(rect, cornerRadius);
}

QPainterPath Sprite::fillPath() const
{
    const QRectF rect = bodyRect();
    switch (method) {
    case FillMethod::None: {
        QPainterPath all;
        all.addRect(rect);
        return all;
    }
    case FillMethod::Horizontal:
        return painting::linearFill(rect, true, origin == FillOrigin::Right, amount);
    case FillMethod::Vertical:
        return painting::linearFill(rect, false, origin == FillOrigin::Top, amount);
    case FillMethod::Radial:
        return painting::radialFill(rect, int(origin) * 90.0, clockwise, amount);
    }
    return {};
}

void Sprite::paint(QPainter *painter)
{
    if (width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    if (flipped) {
        painter->translate(width(), 0);
        painter->scale(-1, 1);
    }
    const QPainterPath body = bodyPath();
    const QPainterPath visible = body.intersected(fillPath());
    if (visible.isEmpty())
        return;
    if (dropShadow)
        painting::shadow(painter, visible, paintColor().alphaF());

    const QImage picture
        = name.isEmpty() ? QImage() : Resources::picture(QStringLiteral("Img/Sprites/") + name);
    if (!picture.isNull()) {
        const QSize size = bodyRect().size().toSize();
        const QString key = name + paintColor().name(QColor::HexArgb)
            + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
        if (key != cachedKey) {
            cached = painting::tinted(picture, paintColor(), size);
            cachedKey = key;
        }
        painter->save();
        painter->setClipPath(visible);
        painter->drawImage(bodyRect().topLeft(), cached);
        painter->restore();
    } else {
        painter->setPen(Qt::NoPen);
        if (gradient.isValid()) {
            QLinearGradient fill(bodyRect().topLeft(), bodyRect().bottomLeft());
            fill.setColorAt(0, paintColor());
            fill.setColorAt(1, gradient);
            painter->setBrush(fill);
        } else {
            painter->setBrush(paintColor());
        }
        painter->drawPath(visible);
    }
    if (borderSize > 0 && border.alpha() > 0) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(border, borderSize));
        painter->drawPath(body.intersected(fillPath()));
    }
}

} // namespace engine::ui
