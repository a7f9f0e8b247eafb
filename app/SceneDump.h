#pragma once

#include <QJsonArray>

class QQuickItem;

// The named widgets of a scene as a script's `dump` step writes them: one object each, in
// declaration order, with its path (names joined by "/", as a script finds it again), kind,
// whether it is shown on screen and enabled, its text, value and colour when it has them, its
// rectangle in window pixels, and for a label whether its text overflows its box.
QJsonArray dumpScene(QQuickItem *sceneRoot);
