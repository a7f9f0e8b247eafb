/*
 * Walks the item tree in both directions: down one level to collect the toolkit nodes, and up
 * through the parents to build a path of names.
 */
#include "engine/ui/Children.h"

#include "engine/ui/Node.h"

#include <QStringList>

namespace engine::ui {

QList<Node *> toolkitChildren(const QQuickItem *item)
{
    QList<Node *> result;
    if (!item)
        return result;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (auto *node = qobject_cast<Node *>(child))
            result.append(node);
    }
    return result;
}

QString widgetPath(const QQuickItem *item)
{
    QStringList names;
    for (const QQuickItem *at = item; at && at->parentItem(); at = at->parentItem()) {
        // The mark is looked for on the parent, so the item right below the stage is left out too:
        // stage > "Main" > "Panel" > "Ok" gives "Panel/Ok".
        if (at->parentItem()->property("boraviaStage").toBool())
            break; // the scene's root: every path starts below it
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    }
    return names.join(QLatin1Char('/'));
}

} // namespace engine::ui
