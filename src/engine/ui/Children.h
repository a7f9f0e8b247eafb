#pragma once

#include <QList>

class QQuickItem;

namespace engine::ui {

class Node;

// The toolkit children of an item in declaration order (rows instantiated later come last).
// Qt Quick items that are not toolkit widgets (the text editor inside an input, templates) do
// not count.
QList<Node *> toolkitChildren(const QQuickItem *item);

} // namespace engine::ui
