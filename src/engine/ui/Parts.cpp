/*
 * Builds Qt Quick items from small inline QML components and sets them up from C++. A request goes
 * through Parts::make(), which finds the engine, fetches that engine's Factory and lets it
 * instantiate the component. An item without a parent part then passes to adopt(), which settles
 * its place among the owner's children. The functions in the part namespace write geometry and QML
 * properties by name, so callers handle plain QQuickItem pointers.
 */
#include "engine/ui/Parts.h"

#include "engine/log/Categories.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtMath>

namespace engine::ui {

namespace {
// Indexes both the QML sources and the compiled components, so the order must match the sources
// array.
enum Kind { RectangleKind, GradientKind, TextKind, HolderKind, KindCount };

// The part components, compiled once per QML engine and kept with it.
class Factory : public QObject {
public:
    explicit Factory(QQmlEngine *engine)
        : QObject(engine)
        , engine(engine)
    {
        setObjectName(QLatin1String(name));
        static const char *const sources[KindCount] = {
            "import QtQuick\nRectangle {}",
            "import QtQuick\nRectangle { property color topColor; property color bottomColor;"
            " gradient: Gradient { GradientStop { position: 0; color: topColor }"
            " GradientStop { position: 1; color: bottomColor } } }",
            // Native glyphs: the text reads as a painter draws it.
            "import QtQuick\nText { renderType: Text.NativeRendering }",
            "import QtQuick\nItem {}",
        };
        for (int kind = 0; kind < KindCount; ++kind) {
            components[kind] = new QQmlComponent(engine, this);
            components[kind]->setData(sources[kind], QUrl());
            // A failed component stays in its slot; make() later gets no object from it and
            // returns null.
            if (components[kind]->isError())
                qCWarning(lcUi) << "Widget part unavailable:" << components[kind]->errorString();
        }
    }

    static Factory *of(QQmlEngine *engine)
    {
        // Found by name: the class has no meta-object of its own for findChild to tell it by.
        auto *factory
            = engine->findChild<QObject *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        // The engine is the new Factory's QObject parent and deletes it. The cast relies on no
        // other direct child of the engine bearing this name.
        return factory ? static_cast<Factory *>(factory) : new Factory(engine);
    }

    QQuickItem *make(int kind, QQuickItem *parent) const
    {
        QObject *object = components[kind]->beginCreate(engine->rootContext());
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item) {
            delete object;
            return nullptr;
        }
        // Both parents are set before completeCreate(), so the item is already in the tree when
        // its creation completes.
        item->setParent(parent);
        item->setParentItem(parent);
        components[kind]->completeCreate();
        return item;
    }

private:
    static constexpr const char *name = "engine::ui::Parts::Factory";
    QQmlEngine *engine;
    QQmlComponent *components[KindCount] = {};
};
} // namespace

QQmlEngine *Parts::engineOf() const
{
    return engine ? engine : qmlEngine(owner);
}

bool Parts::available() const
{
    return engineOf() != nullptr;
}

QQuickItem *Parts::make(int kind, QQuickItem *parent)
{
    QQmlEngine *qml = engineOf();
    if (!qml)
        return nullptr;
    Factory *factory = Factory::of(qml);
    QQuickItem *item = factory->make(kind, parent ? parent : owner);
    if (!item)
        return nullptr;
    // The factory has already put the item under the owner; adopt() adds the stacking order.
    return parent ? item : adopt(item);
}

QQuickItem *Parts::adopt(QQuickItem *part, QQuickItem *parent)
{
    if (parent) {
        part->setParent(parent);
        part->setParentItem(parent);
        return part;
    }
    // Joining the owner makes the part its newest child, above its siblings, so it is restacked
    // below. The child list read there already holds the part and can't be empty.
    part->setParent(owner);
    part->setParentItem(owner);
    // After the parts made before it, ahead of every declared child.
    if (last)
        part->stackAfter(last);
    else if (const QList<QQuickItem *> children = owner->childItems(); children.first() != part)
        part->stackBefore(children.first());
    // If this part is deleted the pointer clears itself, and the next part goes to the front of
    // the child list.
    last = part;
    return part;
}

QQuickItem *Parts::rectangle(QQuickItem *parent)
{
    return make(RectangleKind, parent);
}

QQuickItem *Parts::gradient(QQuickItem *parent)
{
    return make(GradientKind, parent);
}

QQuickItem *Parts::text(QQuickItem *parent)
{
    return make(TextKind, parent);
}

QQuickItem *Parts::holder(QQuickItem *parent)
{
    return make(HolderKind, parent);
}

namespace part {

void place(QQuickItem *item, const QRectF &box)
{
    item->setPosition(box.topLeft());
    item->setSize(box.size());
}

void shape(QQuickItem *rect, const QRectF &box, const QColor &fill, qreal radius,
           const QColor &border, qreal borderWidth)
{
    const bool bordered = borderWidth > 0 && border.alpha() > 0;
    // Qt Quick draws a border inside the rectangle; a pen is centred on the outline.
    const qreal grow = bordered ? borderWidth / 2 : 0;
    // With a box of 100 by 40, radius 30 and border 2, grow is 1: the item becomes 102 by 42, and
    // the radius is cut to 20, then widened to 21 to follow the enlarged edge.
    const QRectF outer = box.adjusted(-grow, -grow, grow, grow);
    place(rect, outer);
    rect->setProperty("color", fill);
    const qreal limit = qMin(box.width(), box.height()) / 2;
    rect->setProperty("radius", radius > 0 ? qMin(radius, limit) + grow : 0.0);
    QObject *pen = rect->property("border").value<QObject *>();
    // Written without a border too, so that restyling clears an earlier one.
    if (pen) {
        pen->setProperty("width", bordered ? borderWidth : 0.0);
        pen->setProperty("color", bordered ? border : QColor(Qt::transparent));
    }
}

void gradientColours(QQuickItem *rect, const QColor &top, const QColor &bottom)
{
    rect->setProperty("topColor", top);
    rect->setProperty("bottomColor", bottom);
}

void font(QQuickItem *text, qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // QFont needs a pixel size above zero, so 0.3 becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    text->setProperty("font", font);
}

void stroke(QQuickItem *rect, QPointF from, QPointF to, qreal width, const QColor &colour)
{
    const QPointF along = to - from;
    // The extra width leaves half a width at each end for the round cap. From (0, 0) to (3, 4)
    // with width 2, the bar is 7 long, centred on (1.5, 2) and turned by about 53 degrees.
    const qreal length = std::hypot(along.x(), along.y()) + width;
    const QPointF centre = (from + to) / 2;
    rect->setRotation(0);
    place(rect, QRectF(centre.x() - length / 2, centre.y() - width / 2, length, width));
    rect->setProperty("color", colour);
    rect->setProperty("radius", width / 2);
    rect->setProperty("antialiasing", true);
    rect->setTransformOrigin(QQuickItem::Center);
    rect->setRotation(qRadiansToDegrees(std::atan2(along.y(), along.x())));
}

} // namespace part

} // namespace engine::ui
