/*
 * Scrolls the view's first toolkit child vertically and keeps an optional scroll bar in step.
 * Drags, the wheel, the bar and height changes all end in scrollTo(), which limits the offset, and
 * place() then moves the content and updates the bar. Drags arrive by two routes, through the
 * child event filter when they start on a child and through the view's own handlers otherwise, and
 * both share the same press state.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Children.h"
#include "engine/ui/WrapList.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace engine::ui {

namespace {
// How far the pointer must move, in the view's coordinates, before a press becomes a drag; up to
// this distance a child still gets its click.
constexpr qreal dragThreshold = 12;
}

ScrollView::ScrollView(QQuickItem *parent)
    : Node(parent)
{
    setClip(true);
    setFiltersChildMouseEvents(true);
}

void ScrollView::componentComplete()
{
    Node::componentComplete();
    // A content or a view that changes height moves the end, and the bar's thumb with it.
    connect(this, &QQuickItem::heightChanged, this, [this] { scrollTo(shift); });
    if (QQuickItem *item = content())
        connect(item, &QQuickItem::heightChanged, this, [this] { scrollTo(shift); });
    place();
}

QQuickItem *ScrollView::content() const
{
    const QList<Node *> children = toolkitChildren(this);
    return children.isEmpty() ? nullptr : children.first();
}

qreal ScrollView::maxOffset() const
{
    QQuickItem *item = content();
    if (!item)
        return 0;
    // A WrapList reports its own scroll extent, which is used in place of the item's height.
    const qreal extent = qobject_cast<WrapList *>(item)
        ? static_cast<WrapList *>(item)->scrollExtent()
        : item->height();
    return qMax(0.0, extent - height());
}

void ScrollView::scrollTo(qreal offset)
{
    const qreal limited = qBound(0.0, offset, maxOffset());
    // The offset may be unchanged while a height has changed, so the content and bar are still
    // placed, but scrolled() is not emitted.
    if (limited == shift) {
        place();
        return;
    }
    shift = limited;
    place();
    Q_EMIT scrolled();
}

void ScrollView::resetPosition()
{
    scrollTo(0);
}

qreal ScrollView::position() const
{
    const qreal most = maxOffset();
    // Zero when everything fits, which also avoids dividing by zero.
    return most > 0 ? shift / most : 0;
}

void ScrollView::setPosition(qreal position)
{
    scrollTo(position * maxOffset());
}

void ScrollView::place()
{
    if (QQuickItem *item = content()) {
        item->setY(-shift);
        if (auto *list = qobject_cast<WrapList *>(item))
            list->wrap();
    }
    syncBar();
    updateInteraction();
}

void ScrollView::syncBar()
{
    if (!bar)
        return;
    QQuickItem *item = content();
    // The larger of content and view height. A view of 600 over content of 900 has a maximum
    // offset of 300, so the thumb covers 600 / 900, about 0.67 of the bar.
    const qreal extent = item ? height() + maxOffset() : height();
    bar->setBarSize(extent > 0 ? height() / extent : 1);
    bar->set(position(), false);
}

void ScrollView::setScrollEnabled(bool value)
{
    if (canScroll == value)
        return;
    canScroll = value;
    Q_EMIT scrollEnabledChanged();
}

void ScrollView::setScrollBar(ScrollBar *scrollBar)
{
    if (bar == scrollBar)
        return;
    if (bar)
        disconnect(bar, nullptr, this, nullptr);
    bar = scrollBar;
    if (bar)
        connect(bar, &ScrollBar::valueChanged, this, [this] {
            // Ends the loop between the two: scrolling sets the bar through syncBar(), and a bar
            // that already matches the position must not scroll the view again.
            if (bar && qAbs(bar->value() - position()) > 1e-9)
                setPosition(bar->value());
        });
    syncBar();
    Q_EMIT scrollBarChanged();
}

bool ScrollView::childMouseEventFilter(QQuickItem *, QEvent *event)
{
    if (!canScroll)
        return false;
    auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse)
        return false;
    // The event's local position belongs to the child, so the scene position is mapped into the
    // view.
    const qreal y = mapFromScene(mouse->scenePosition()).y();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        tracking = true;
        dragging = false;
        pressY = y;
        pressOffset = shift;
        return false;
    case QEvent::MouseMove:
        if (tracking && !dragging && qAbs(y - pressY) > dragThreshold) {
            dragging = true;
            grabMouse(); // the child loses its press: no click
        }
        if (dragging) {
            // Measured from the press and not from the last move: a press at 300 with offset 100,
            // dragged to 250, gives 150.
            scrollTo(pressOffset - (y - pressY));
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        tracking = false;
        if (dragging) {
            dragging = false;
            ungrabMouse();
            // After a drag the release is kept from the child; without one it passes through and
            // can complete a click.
            return true;
        }
        return false;
    default:
        return false;
    }
}

void ScrollView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    tracking = true;
    dragging = false;
    pressY = event->position().y();
    pressOffset = shift;
}

void ScrollView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!canScroll || !tracking)
        return;
    const qreal y = event->position().y();
    // No grab is needed here, as the view already received the press itself.
    if (!dragging && qAbs(y - pressY) > dragThreshold)
        dragging = true;
    if (dragging)
        scrollTo(pressOffset - (y - pressY));
}

void ScrollView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    tracking = false;
    dragging = false;
}

void ScrollView::wheelEvent(QWheelEvent *event)
{
    if (!canScroll) {
        // Leaves the wheel to an item further up.
        event->ignore();
        return;
    }
    event->accept();
    // One usual wheel notch is 120 units and moves 60 pixels; a positive delta scrolls back toward
    // the start.
    scrollTo(shift - event->angleDelta().y() / 120.0 * 60.0);
}

ScrollBar::ScrollBar(QQuickItem *parent)
    : Node(parent)
{
}

void ScrollBar::set(qreal value, bool notify)
{
    setFraction(amount, value, notify, [this] { Q_EMIT valueChanged(); });
}

void ScrollBar::setBarSize(qreal size)
{
    // The lower limit keeps the thumb visible over very long content: a share of 0.01 is drawn as
    // 0.05.
    const qreal limited = qBound(0.05, size, 1.0);
    if (thumb == limited)
        return;
    thumb = limited;
    restyle();
}

void ScrollBar::buildParts()
{
    trackPart = parts.rectangle();
    thumbPart = parts.rectangle();
}

void ScrollBar::applyLook()
{
    if (!trackPart)
        return;
    const bool shown = thumb < 1.0; // otherwise nothing to scroll
    trackPart->setVisible(shown);
    thumbPart->setVisible(shown);
    const qreal w = width();
    const qreal length = height() * thumb;
    part::shape(trackPart, QRectF(0, 0, w, height()), QColor(0, 0, 0, 25), w / 2);
    // The thumb travels only the height it leaves free. At height 200, thumb 0.25 and amount 0.5,
    // it is 50 long and starts at 75.
    part::shape(thumbPart, QRectF(0, (height() - length) * amount, w, length),
                QColor(0x5a, 0x63, 0x73, 170), w / 2);
}

} // namespace engine::ui
