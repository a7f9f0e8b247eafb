#pragma once

#include <QList>
#include <QString>

class QQuickItem;

namespace engine::ui {

class Node;

// The toolkit children of an item in declaration order (rows instantiated later come last).
// Qt Quick items that are not toolkit widgets (the text editor inside an input, templates) do
// not count.
QList<Node *> toolkitChildren(const QQuickItem *item);

// The names of an item and of its named ancestors below the scene's root, joined by "/" (the
// item's own name last): a path that finds it again when its segments match descendants.
QString widgetPath(const QQuickItem *item);

} // namespace engine::ui
