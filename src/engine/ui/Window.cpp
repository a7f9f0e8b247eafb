/*
 * Runs the life of a window: showing one stacks it in front of its sibling windows and starts its
 * opening phase, and closing it plays the reverse. Activation, the closing trigger and advance()
 * move a small phase machine, which apply() turns into scale and opacity. Stacking rests on z
 * among windows with the same parent, and restack() derives from it who is covered. Taps are
 * judged from the phase, the time since showing and what lies beneath.
 */
#include "engine/ui/Window.h"

#include <QEasingCurve>
#include <algorithm>

namespace engine::ui {

namespace {
QList<Window *> &windows()
{
    static QList<Window *> list;
    return list;
}

QList<Window *> siblingsOf(const Window *window)
{
    QList<Window *> result;
    if (!window->parentItem())
        return result;
    const QList<QQuickItem *> children = window->parentItem()->childItems();
    for (QQuickItem *child : children)
        if (auto *sibling = qobject_cast<Window *>(child); sibling && sibling != window)
            result.append(sibling);
    return result;
}

bool inFront(const Window *window)
{
    return window->isActive() && !window->isClosing();
}
} // namespace

const QList<Window *> &Window::all()
{
    return windows();
}

Window::Window(QQuickItem *parent)
    : Node(parent)
{
    windows().append(this);
    // apply() runs in the same call as the activation, so a window shown again after closing
    // doesn't keep the scale 0.88 and opacity 0 that Closed left on it.
    connect(this, &Node::activeChanged, this, [this] {
        if (isActive())
            shown();
        else
            phase = Phase::Idle;
        apply();
        restack();
    });
}

Window::~Window()
{
    windows().removeOne(this);
}

void Window::shown()
{
    sinceShown = 0;
    // Has to come before coversAnotherWindow(), which counts only windows with a lower z.
    raise();
    wholeFromStart = coversAnotherWindow();
    phase = isAnimated ? Phase::Opening : Phase::Idle;
    elapsed = 0;
}

void Window::raise()
{
    // A window that opens lies over every window beside it, whatever their declaration order:
    // the one just opened is the one the user sees and taps.
    qreal top = 0;
    const QList<Window *> siblings = siblingsOf(this);
    for (const Window *sibling : siblings)
        top = std::max(top, sibling->z());
    if (!siblings.isEmpty())
        setZ(top + 1);
}

bool Window::coversAnotherWindow() const
{
    const QList<Window *> siblings = siblingsOf(this);
    // A closing window still counts while it is active, unlike in inFront(): it is still beneath
    // this one.
    return std::any_of(siblings.begin(), siblings.end(),
                       [this](const Window *w) { return w->isActive() && w->z() < z(); });
}

void Window::restack()
{
    QList<Window *> group = siblingsOf(this);
    group.append(this);
    for (Window *window : std::as_const(group)) {
        const bool covered
            = window->isActive()
            && std::any_of(group.begin(), group.end(), [window](const Window *other) {
                   // The comparison is strict, so windows with equal z don't cover each other.
                   return other != window && inFront(other) && other->z() > window->z();
               });
        window->setCovered(covered);
    }
}

void Window::setCovered(bool value)
{
    if (coveredNow == value)
        return;
    coveredNow = value;
    Q_EMIT coveredChanged();
}

bool Window::takesTaps() const
{
    if (isClosing())
        return false;
    // The small tolerance lets frame times that add up to a hair under the guard time count as
    // having reached it.
    if (sinceShown >= tapGuardSeconds - 1e-9)
        return true;
    // Just shown over a window still on screen (the one it replaces): a tap now was meant for
    // that one, the second of a double tap.
    return !coversAnotherWindow();
}

bool Window::tapsReach(const QQuickItem *item)
{
    // Climbs through every ancestor, so with nested windows a single one that refuses taps is
    // enough to block the item.
    for (const QQuickItem *at = item; at; at = at->parentItem())
        if (auto *window = qobject_cast<const Window *>(at); window && !window->takesTaps())
            return false;
    return true;
}

void Window::setAnimated(bool value)
{
    if (isAnimated == value)
        return;
    isAnimated = value;
    Q_EMIT animatedChanged();
}

void Window::trigger(const QString &name)
{
    last = name;
    // A window that isn't animated skips the closing phase and only announces the trigger.
    if (name == QLatin1String("Chiudi") && isAnimated) {
        phase = Phase::Closing;
        elapsed = 0;
        apply();
        // Being in the closing phase takes this window out of inFront(), so the one beneath is
        // uncovered as the animation starts, not when it ends.
        restack();
    }
    Q_EMIT triggered(name);
}

void Window::advance(double dt)
{
    sinceShown += dt;
    if (phase != Phase::Opening && phase != Phase::Closing)
        return;
    elapsed += dt;
    if (phase == Phase::Opening && elapsed >= openSeconds)
        phase = Phase::Idle;
    else if (phase == Phase::Closing && elapsed >= closeSeconds)
        phase = Phase::Closed;
    apply();
}

void Window::apply()
{
    switch (phase) {
    case Phase::Idle:
        setScale(1);
        setOpacity(1);
        break;
    case Phase::Opening: {
        const qreal t = QEasingCurve(QEasingCurve::OutBack).valueForProgress(elapsed / openSeconds);
        // OutBack runs past 1 before settling, so the scale briefly exceeds full size; the step to
        // Idle then sets it to exactly 1.
        setScale(0.88 + 0.12 * t);
        // The factor 1.6 ends the fade before the growth: halfway through, opacity is already 0.8,
        // and it is full at 62.5% of the time.
        setOpacity(wholeFromStart ? 1.0 : qMin(1.0, elapsed / openSeconds * 1.6));
        break;
    }
    case Phase::Closing: {
        const qreal t
            = QEasingCurve(QEasingCurve::InCubic).valueForProgress(elapsed / closeSeconds);
        setScale(1 - 0.12 * t);
        setOpacity(1 - t);
        break;
    }
    case Phase::Closed:
        setScale(0.88);
        setOpacity(0);
        break;
    }
}

} // namespace engine::ui
