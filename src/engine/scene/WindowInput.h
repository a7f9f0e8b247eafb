#pragma once

#include "engine/ui/Widget.h"

#include <QString>

class QQuickWindow;

namespace engine {

class Engine;

// Input sent through the window as the user's finger and keyboard would: it reaches whatever
// is on top at that point, covers and disabled widgets included. Used by scene tests and by
// the application's scripts.
namespace windowInput {

// Where a widget's centre is in window coordinates.
QPointF centreOf(const Widget &widget);
// Press and release at a window point.
void tap(QQuickWindow *window, const QPointF &point);
void press(QQuickWindow *window, const QPointF &point);
void release(QQuickWindow *window, const QPointF &point);
void moveTo(QQuickWindow *window, const QPointF &point);
// Taps the widget; false (and nothing sent) when it is not on screen.
bool tap(QQuickWindow *window, const Widget &widget);
// Taps the input to focus it and types the text key by key; false when it is not an input
// on screen.
bool type(QQuickWindow *window, const Widget &input, const QString &text);
// Presses the back key (Escape) for one frame.
void pressBack(Engine &engine);

} // namespace windowInput
} // namespace engine
