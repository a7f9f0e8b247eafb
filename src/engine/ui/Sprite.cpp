/*
 * Draws a tinted picture or shape out of Qt Quick items and keeps them in step with the sprite's
 * fields. A setter that sees a new value stores it, calls restyle() and raises its signal.
 * applyLook() reads all the fields afresh, picks the one kind of body that can show them, swaps
 * the body item if the kind has changed, and places shadow, clip, body and border. For shapes that
 * need software, a painted item calls back into paintInSoftware(), which draws shadow and border
 * itself.
 */
#include "engine/ui/Sprite.h"

#include "engine/services/Resources.h"
#include "engine/ui/Painting.h"
#include "engine/ui/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickPaintedItem>

namespace engine::ui {

Sprite::Sprite(QQuickItem *parent)
    : Node(parent)
{
}

void Sprite::setColor(const QColor &color)
{
    if (tint == color)
        return;
    tint = color;
    restyle();
    Q_EMIT colorChanged();
}

void Sprite::setSpriteName(const QString &spriteName)
{
    if (name == spriteName)
        return;
    name = spriteName;
    restyle();
    Q_EMIT spriteNameChanged();
}

void Sprite::setFillMethod(FillMethod value)
{
    if (method == value)
        return;
    method = value;
    restyle();
    Q_EMIT fillChanged();
}

void Sprite::setFillAmount(qreal value)
{
    // NaN (an empty chart's 0/0) reads as nothing filled.
    const qreal limited = qIsNaN(value) ? 0.0 : qBound(0.0, value, 1.0);
    // Compares the limited value, so setting 1.5 on a sprite that is already full changes nothing
    // and raises no signal.
    if (amount == limited)
        return;
    amount = limited;
    restyle();
    Q_EMIT fillChanged();
}

void Sprite::setFillClockwise(bool value)
{
    if (clockwise == value)
        return;
    clockwise = value;
    restyle();
    Q_EMIT fillChanged();
}

void Sprite::setFillOrigin(FillOrigin value)
{
    if (origin == value)
        return;
    origin = value;
    restyle();
    Q_EMIT fillChanged();
}

#define BORAVIA_LOOK_SETTER(Setter, field, Type)                                                   \
    void Sprite::Setter(Type value)                                                                \
    {                                                                                              \
        if (field == value)                                                                        \
            return;                                                                                \
        field = value;                                                                             \
        restyle();                                                                                 \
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
    // The shadow falls downwards, so the bottom gives up the most room: a 100 by 50 item with a
    // shadow keeps a body of 92 by 42 at (4, 2).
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
        // Relies on the order of FillOrigin: Top, Right, Bottom and Left become 0, 90, 180 and 270
        // degrees.
        return painting::radialFill(rect, int(origin) * 90.0, clockwise, amount);
    }
    return {};
}

namespace {
// The software-painted body: only where no scene-graph node can draw the shape.
class SpritePainter : public QQuickPaintedItem {
public:
    explicit SpritePainter(const Sprite *owner)
        : owner(owner)
    {
        setAntialiasing(true);
    }
    void paint(QPainter *painter) override { owner->paintInSoftware(painter); }

private:
    const Sprite *owner;
};

constexpr int shadowLayers = 4;
} // namespace

void Sprite::buildParts()
{
    shadowHolder = parts.holder();
    clipHolder = parts.holder();
}

// Keeps the present item while the kind stays the same, so a change of colour or size only updates
// it. A new kind deletes the old item, and `body` is null for Body::None.
void Sprite::makeBody(Body kind)
{
    if (kind == bodyKind)
        return;
    delete body;
    body = nullptr;
    bodyKind = kind;
    switch (kind) {
    case Body::None:
        return;
    case Body::Flat:
        body = parts.rectangle(clipHolder);
        break;
    case Body::Gradient:
        body = parts.gradient(clipHolder);
        break;
    case Body::Picture:
        body = parts.adopt(new PicturePart, clipHolder);
        break;
    case Body::Painted:
        body = parts.adopt(new SpritePainter(this), clipHolder);
        break;
    }
    // A new item goes on top of its siblings, where it would hide a border left from an earlier
    // picture.
    if (body && outline)
        body->stackBefore(outline);
}

void Sprite::applyShadow(bool shown, const QColor &colour)
{
    shadowHolder->setVisible(shown);
    if (!shown)
        return;
    while (shadowHolder->childItems().size() < shadowLayers)
        parts.rectangle(shadowHolder);
    // Each layer is the outline grown and moved down a little, faint enough to build up.
    const QRectF rect = bodyRect();
    const qreal radius = form == Shape::Ellipse ? rect.width() / 2 : cornerRadius;
    // At most 14 of 255 per layer; the four together darken by about a fifth where they overlap. A
    // tint at half alpha gives 7.
    const QColor faint(0, 0, 0, int(14 * colour.alphaF()));
    const QList<QQuickItem *> layers = shadowHolder->childItems();
    for (int i = 0; i < shadowLayers; ++i) {
        // The first layer is the largest: it grows by 3.2 and drops by 4.8, so its sides move out
        // 3.2, its top goes down 1.6 and its bottom down 8. The last grows by 0.8 and drops by
        // 1.2.
        const qreal grow = (shadowLayers - i) * 0.8;
        const qreal drop = (shadowLayers - i) * 1.2;
        // The radius is limited to half the shorter side before the growth is added: 50 on a 92 by
        // 42 body counts as 21. Square corners stay square.
        part::shape(layers[i], rect.adjusted(-grow, drop - grow, grow, drop + grow), faint,
                    radius > 0 ? qMin(radius, qMin(rect.width(), rect.height()) / 2) + grow : 0);
    }
}

void Sprite::applyLook()
{
    if (!clipHolder)
        return; // built without a QML engine: nothing to draw with
    const QRectF whole(0, 0, width(), height());
    const QRectF rect = bodyRect();
    const QColor colour = paintColor();
    const QImage picture
        = name.isEmpty() ? QImage() : Resources::picture(QStringLiteral("Img/Sprites/") + name);
    const bool round = form == Shape::Ellipse;
    // True for rectangles as well, so that !circle below picks out only stretched ellipses. A
    // difference under half a pixel still counts as a circle.
    const bool circle = !round || qAbs(rect.width() - rect.height()) < 0.5;
    const bool partial = method != FillMethod::None && amount < 1.0;

    // The order of the tests decides. Nothing to show comes first; then the shapes that need
    // software, even with a picture, as paintInSoftware() draws pictures too; then a picture wins
    // over a gradient.
    Body kind = Body::Flat;
    if (rect.isEmpty() || (method != FillMethod::None && amount <= 0.0))
        kind = Body::None;
    else if ((method == FillMethod::Radial && partial) || !circle)
        kind = Body::Painted;
    else if (!picture.isNull())
        kind = Body::Picture;
    else if (gradient.isValid())
        kind = Body::Gradient;
    makeBody(kind);

    // A painted body draws its own shadow, so layers here would double it.
    applyShadow(dropShadow && kind != Body::None && kind != Body::Painted, colour);

    // A linear fill shows the part of the body inside its rectangle (mirrored with the sprite).
    QRectF shown = whole;
    if (partial && method != FillMethod::Radial) {
        // In a sprite 200 wide without a shadow, a quarter filled from the left shows 0 to 50;
        // mirrored, the strip moves to 150 to 200.
        shown = fillPath().boundingRect();
        if (flipped)
            shown.moveLeft(width() - shown.right());
    }
    part::place(clipHolder, shown);
    clipHolder->setClip(shown != whole);
    // Body coordinates start at the clip holder's corner. Taking that corner off keeps the body in
    // place on the sprite: for a strip that starts at 150, it sits at -150.
    const QRectF inside = rect.translated(-shown.topLeft());
    const qreal radius = round ? rect.width() / 2 : cornerRadius;
    const bool bordered = borderSize > 0 && border.alpha() > 0;

    switch (kind) {
    case Body::None:
        break;
    case Body::Flat:
    case Body::Gradient:
        part::shape(body, inside, colour, radius, border, borderSize);
        if (kind == Body::Gradient)
            part::gradientColours(body, colour, gradient);
        break;
    case Body::Picture:
        part::place(body, inside);
        // The cast holds because makeBody() creates a PicturePart for this kind.
        static_cast<PicturePart *>(body)->show(picture, colour, flipped);
        break;
    case Body::Painted:
        // Covers the whole item, as paintInSoftware() works in item coordinates. The update() is
        // needed because a new colour alone does not change the geometry.
        part::place(body, whole.translated(-shown.topLeft()));
        body->update();
        break;
    }
    // A picture's border lies over it.
    const bool pictureBorder = kind == Body::Picture && bordered;
    if (pictureBorder && !outline)
        outline = parts.rectangle(clipHolder);
    if (outline) {
        outline->setVisible(pictureBorder);
        if (pictureBorder)
            part::shape(outline, inside, Qt::transparent, radius, border, borderSize);
    }
}

void Sprite::paintInSoftware(QPainter *painter) const
{
    if (width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    if (flipped) {
        // x becomes width - x: in a sprite 100 wide, what lies at 10 is drawn at 90.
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
        painter->save();
        // The clip ends with restore(); otherwise it would cut off the outer half of the border,
        // whose pen is centred on the path.
        painter->setClipPath(visible);
        painter->drawImage(bodyRect().topLeft(),
                           painting::tinted(picture, paintColor(), bodyRect().size().toSize()));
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
        painter->drawPath(visible);
    }
}

} // namespace engine::ui
