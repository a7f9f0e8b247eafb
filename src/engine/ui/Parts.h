#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>

class QQmlEngine;
class QQuickItem;

namespace engine::ui {

// What a widget draws with: Qt Quick's own items (Rectangle, Text, plain holders) as the
// widget's first children, ahead of the children its scene declares. They lie where a widget's
// own drawing lies: above the children with a negative z, beneath the others. Parts are made
// once the widget belongs to a QML engine (from classBegin on); a widget built without one
// draws nothing.
class Parts {
public:
    explicit Parts(QQuickItem *owner, QQmlEngine *engine = nullptr)
        : owner(owner)
        , engine(engine)
    {
    }

    bool available() const;
    // A Qt Quick Rectangle, a Rectangle filled with a vertical gradient (gradientColours), a Text,
    // or a plain item (to hold and clip other parts). With a `parent` part the new part goes inside
    // it, otherwise after the widget's last part.
    QQuickItem *rectangle(QQuickItem *parent = nullptr);
    QQuickItem *gradient(QQuickItem *parent = nullptr);
    QQuickItem *text(QQuickItem *parent = nullptr);
    QQuickItem *holder(QQuickItem *parent = nullptr);
    // Takes a part made elsewhere (a painted one) into the same order.
    QQuickItem *adopt(QQuickItem *part, QQuickItem *parent = nullptr);

private:
    QQuickItem *make(int kind, QQuickItem *parent);
    QQmlEngine *engineOf() const;

    QQuickItem *owner;
    QQmlEngine *engine; // the owner's own when not given
    QPointer<QQuickItem> last;
};

// Setting up parts.
namespace part {
// A rectangle or gradient part at `box`, its corners rounded by `radius`, with a border of
// `borderWidth` centred on the box's edge as a painter's pen would draw it.
void shape(QQuickItem *rect, const QRectF &box, const QColor &fill, qreal radius,
           const QColor &border = Qt::transparent, qreal borderWidth = 0);
void gradientColours(QQuickItem *rect, const QColor &top, const QColor &bottom);
// A text part's font: the toolkit's family at `pixelSize`.
void font(QQuickItem *text, qreal pixelSize, bool bold);
// A segment from `from` to `to` with round ends, as a rotated rounded rectangle.
void stroke(QQuickItem *rect, QPointF from, QPointF to, qreal width, const QColor &colour);
void place(QQuickItem *item, const QRectF &box);
} // namespace part

} // namespace engine::ui
