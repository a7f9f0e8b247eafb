#include "engine/ui/Children.h"

#include "engine/ui/Node.h"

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

} // namespace engine::ui
