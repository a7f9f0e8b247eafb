/*
 * Gives widgets their shared behaviour: deferred redrawing, press and hover state, clicks and
 * action calls. State changes call restyle(), which leads to one applyLook() at the next polish. A
 * mouse press and release inside the widget become performClick(), which ends in a C++ handler or
 * a named action. Named actions go to the ActionSink registered for the widget's QML engine.
 */
#include "engine/ui/Node.h"

#include "engine/log/Categories.h"
#include "engine/ui/Window.h"

#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlEngine>

namespace engine::ui {

Node::Node(QQuickItem *parent)
    : QQuickItem(parent)
{
}

// The QML engine calls this after construction and before it assigns properties, so buildParts()
// reaches the derived override, which a call from the constructor would not.
void Node::classBegin()
{
    QQuickItem::classBegin();
    buildParts();
    restyle();
}

void Node::restyle()
{
    lookStale = true;
    polish();
}

void Node::updatePolish()
{
    // The flag is cleared before applyLook(), so a restyle() made inside it stays marked. Several
    // changes before one polish cost a single applyLook().
    if (std::exchange(lookStale, false))
        applyLook();
}

void Node::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the look; only a new size needs it redone.
    if (newGeometry.size() != oldGeometry.size())
        restyle();
}

void Node::setActive(bool active)
{
    if (activeSelf == active)
        return;
    // The own flag is kept apart from isVisible(), which is also false when a parent is hidden.
    activeSelf = active;
    setVisible(active);
    Q_EMIT activeChanged();
}

void Node::setCatchesTouches(bool on)
{
    if (touches == on)
        return;
    touches = on;
    updateInteraction();
    Q_EMIT catchesTouchesChanged();
}

void Node::setAction(const QString &name)
{
    if (actionName == name)
        return;
    actionName = name;
    updateInteraction();
    Q_EMIT actionChanged();
}

void Node::setDepth(int value)
{
    if (int(z()) == value)
        return;
    setZ(value);
    Q_EMIT depthChanged();
}

void Node::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemEnabledHasChanged)
        restyle(); // disabled widgets look faded
}

void Node::componentComplete()
{
    QQuickItem::componentComplete();
    // A widget declared hidden (`active: false`) starts hidden.
    setVisible(activeSelf);
    // Run here because takesTouches() is virtual and the constructor could not reach an override.
    updateInteraction();
}

void Node::updateInteraction()
{
    const bool on = touches || takesTouches();
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(on);
    setAcceptTouchEvents(false); // touches arrive as synthesized mouse events
}

void Node::performClick()
{
    if (!isEnabled())
        return;
    Q_EMIT clicked();
    onClick();
}

void Node::onClick()
{
    runAction();
}

void Node::runAction()
{
    if (clickHandler) {
        auto handler = clickHandler; // the handler may replace itself
        handler();
        return;
    }
    if (actionName.isEmpty())
        return;
    if (ActionSink *sink = ActionSink::of(this))
        sink->invokeAction(actionName, this);
    else
        qCWarning(lcUi).noquote() << "No controller for the action" << actionName;
}

void Node::setFraction(qreal &stored, qreal value, bool notify, const std::function<void()> &moved)
{
    const qreal limited = qIsNaN(value) ? 0.0 : qBound(0.0, value, 1.0);
    if (stored == limited)
        return;
    // Stored before the signals, so listeners read the new value. The comparison uses the limited
    // value: 1.7 on a stored 1.0 changes nothing and notifies nobody.
    stored = limited;
    restyle();
    moved();
    if (notify)
        notifyChange();
}

void Node::notifyChange()
{
    Q_EMIT changed();
    if (changeHandler) {
        // Copied so that a handler replacing itself does not destroy the function being run.
        // Unlike runAction(), a missing sink is passed over silently here.
        auto handler = changeHandler;
        handler();
    } else if (!actionName.isEmpty()) {
        if (ActionSink *sink = ActionSink::of(this))
            sink->invokeAction(actionName, this);
    }
}

void Node::setPressedState(bool on)
{
    // A release and a lost grab can both end the same press; the second call does nothing.
    if (pressedNow == on)
        return;
    pressedNow = on;
    restyle();
    Q_EMIT pressedChanged(on);
}

void Node::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    setPressedState(true);
}

void Node::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool inside = contains(event->position());
    // Read before the reset: a press already ended by a lost grab must not click. The reset comes
    // before performClick(), so handlers see the widget released.
    const bool wasPressed = pressedNow;
    setPressedState(false);
    if (wasPressed && inside && clickable() && Window::tapsReach(this))
        performClick();
}

void Node::mouseMoveEvent(QMouseEvent *event)
{
    // Leaving the widget does not end the press; only the release position counts, so dragging out
    // and back still clicks.
    event->accept();
}

void Node::mouseUngrabEvent()
{
    setPressedState(false);
}
void Node::touchUngrabEvent()
{
    setPressedState(false);
}

void Node::hoverEnterEvent(QHoverEvent *)
{
    hoveredNow = true;
    restyle();
    Q_EMIT hoveredChanged(true);
}

void Node::hoverLeaveEvent(QHoverEvent *)
{
    hoveredNow = false;
    restyle();
    Q_EMIT hoveredChanged(false);
}

namespace {
QHash<const QObject *, ActionSink *> &sinks()
{
    static QHash<const QObject *, ActionSink *> table;
    return table;
}
} // namespace

// Holds one sink per engine: a second install replaces the first, and null removes it. The table
// stores bare pointers and owns nothing, so a sink must be removed before it is destroyed.
void ActionSink::install(QObject *qmlEngine, ActionSink *sink)
{
    if (sink)
        sinks().insert(qmlEngine, sink);
    else
        sinks().remove(qmlEngine);
}

ActionSink *ActionSink::of(const QObject *object)
{
    const QQmlEngine *engine = qmlEngine(object);
    // Null for an object without a QML engine or an engine without a sink; callers must check.
    return engine ? sinks().value(engine, nullptr) : nullptr;
}

} // namespace engine::ui
