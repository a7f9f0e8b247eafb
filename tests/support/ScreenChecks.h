#pragma once

#include <QSizeF>
#include <QStringList>

class QQuickItem;

// What a scene test checks whenever it looks at the screen.
namespace screenChecks {

// Every widget on screen that draws and whose rectangle reaches outside the window, as "path at x,y
// w×h" in window pixels. Windows that are opening or closing are passed over (their scale moves
// them), and so are the insides of clipping widgets (scroll views) and what is drawn beyond the
// screen on purpose (a widget whose property beyondScreen is true: a cover, a panel pulled away).
QStringList outsideScreen(QQuickItem *sceneRoot, const QSizeF &window);

// Lays out every label on screen now, as the next drawing would (their sizes are up to date).
void settleLabels(QQuickItem *sceneRoot);

// Has every label on screen report a text that overflows its box (the label logs it); the
// reports.
QStringList reportTextOverflows(QQuickItem *sceneRoot);

} // namespace screenChecks
