/*
 * Turns a live item tree into a flat JSON array. dumpScene() starts below the given root,
 * collect() walks depth first and picks the items to list, and describe() reads one item's state.
 * The root itself is not listed, and a null root gives an empty array.
 */
#include "SceneDump.h"

#include "engine/ui/Children.h"
#include "engine/ui/Label.h"
#include "engine/ui/Node.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

#include <QJsonObject>
#include <QQuickItem>

namespace {

// The toolkit's own type (Button, Label, Window…) of a widget, also of one a scene file derives.
QString kindOf(const QQuickItem *item)
{
    // Climbs from the most derived class, so a type that a scene file builds on engine::ui::Button
    // is passed over and yields "Button".
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass()) {
        const QLatin1String name(type->className());
        if (name.startsWith(QLatin1String("engine::ui::")))
            return QString(name).mid(int(qstrlen("engine::ui::")));
    }
    return QStringLiteral("Node");
}

QJsonObject describe(QQuickItem *item)
{
    const engine::Widget widget(item);
    QJsonObject entry;
    entry[QStringLiteral("path")] = engine::ui::widgetPath(item);
    entry[QStringLiteral("kind")] = kindOf(item);
    entry[QStringLiteral("shown")] = item->isVisible();
    entry[QStringLiteral("enabled")] = item->isEnabled();
    const QString text = widget.text();
    // Text, value and colour are left out when there is none, so readers must expect missing keys.
    if (!text.isEmpty())
        entry[QStringLiteral("text")] = text;
    if (widget.as<engine::ui::Toggle>())
        entry[QStringLiteral("value")] = widget.toggleValue();
    else if (widget.as<engine::ui::ProgressBar>() || widget.as<engine::ui::ScrollBar>())
        entry[QStringLiteral("value")] = widget.value();
    const QColor colour = widget.color();
    if (colour.isValid())
        entry[QStringLiteral("colour")] = colour.name(QColor::HexArgb);
    // Mapping the whole box, not just its corner, takes in the scale of parent items: a width of
    // 100 under a scale of 0.5 gives 50.
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    entry[QStringLiteral("rect")] = QJsonObject { { QStringLiteral("x"), r.x() },
                                                  { QStringLiteral("y"), r.y() },
                                                  { QStringLiteral("width"), r.width() },
                                                  { QStringLiteral("height"), r.height() } };
    if (auto *label = widget.as<engine::ui::Label>()) {
        label->settle();
        entry[QStringLiteral("overflows")] = label->overflows();
    }
    return entry;
}

// A parent is written before its children. Items that are unnamed or not a Node are left out, but
// their children are still visited.
void collect(QQuickItem *item, QJsonArray &into)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (qobject_cast<engine::ui::Node *>(child) && !child->objectName().isEmpty())
            into.append(describe(child));
        collect(child, into);
    }
}

} // namespace

QJsonArray dumpScene(QQuickItem *sceneRoot)
{
    QJsonArray widgets;
    if (sceneRoot)
        collect(sceneRoot, widgets);
    return widgets;
}
