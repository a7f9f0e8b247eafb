/*
 * Walks the item tree under a scene's root to find drawing faults, returning them as text and
 * leaving it to the caller to fail a test. Two separate walks serve this: one compares rectangles
 * with the window, the other visits labels. settleLabels() should run before the other two, since
 * both depend on current label sizes.
 */
#include "ScreenChecks.h"

#include "engine/ui/Children.h"
#include "engine/ui/Label.h"
#include "engine/ui/Window.h"

#include <QQuickItem>

namespace screenChecks {

namespace {
// Slack in pixels on each side: in a window 405 wide, a right edge at 405.4 passes and one at 406
// is reported.
constexpr qreal tolerance = 0.5;

bool passedOver(const QQuickItem *item)
{
    if (item->property("beyondScreen").toBool())
        return true;
    const auto *window = qobject_cast<const engine::ui::Window *>(item);
    return window && window->isAnimating();
}

void collect(QQuickItem *item, const QRectF &screen, QStringList &into)
{
    // Returning here skips the whole subtree, not just this item.
    if (!item->isVisible() || passedOver(item))
        return;
    const bool draws = item->flags().testFlag(QQuickItem::ItemHasContents);
    // Plain layout items and empty rectangles show nothing, so they are not measured, but their
    // children still are.
    if (draws && qobject_cast<engine::ui::Node *>(item) && item->width() > 0
        && item->height() > 0) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // A backdrop that covers the whole window (a dimming cover) may reach past it.
        const bool backdrop = r.contains(screen);
        if (!backdrop && !screen.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(r))
            into.append(QStringLiteral("%1 at %2,%3 %4×%5")
                            .arg(engine::ui::widgetPath(item))
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height()));
    }
    // The clipping widget itself has already been checked above; only its children are left out.
    if (item->clip())
        return; // what lies past a clipping widget is not drawn
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, screen, into);
}

// Unlike collect(), this goes into clipping widgets and animating windows, so labels scrolled out
// of view are visited too.
template<class Visit> void eachLabelOnScreen(QQuickItem *item, const Visit &visit)
{
    if (!item->isVisible())
        return;
    if (auto *label = qobject_cast<engine::ui::Label *>(item))
        visit(*label);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        eachLabelOnScreen(child, visit);
}
} // namespace

QStringList outsideScreen(QQuickItem *sceneRoot, const QSizeF &window)
{
    QStringList found;
    if (sceneRoot)
        collect(sceneRoot, QRectF(QPointF(0, 0), window), found);
    return found;
}

void settleLabels(QQuickItem *sceneRoot)
{
    if (sceneRoot)
        eachLabelOnScreen(sceneRoot, [](engine::ui::Label &label) { label.settle(); });
}

QStringList reportTextOverflows(QQuickItem *sceneRoot)
{
    QStringList reports;
    if (sceneRoot)
        eachLabelOnScreen(sceneRoot, [&reports](engine::ui::Label &label) {
            if (const QString report = label.reportOverflow(); !report.isEmpty())
                reports.append(report);
        });
    return reports;
}

} // namespace screenChecks
