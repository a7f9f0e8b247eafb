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
} // namespace

const QList<Window *> &Window::all()
{
    return windows();
}

Window::Window(QQuickItem *parent)
    : Node(parent)
{
    windows().append(this);
    connect(this, &Node::activeChanged, this, [this] {
        if (isActive())
            raise();
        if (isActive() && isAnimated) {
            phase = Phase::Opening;
            elapsed = 0;
        } else if (isActive()) {
            phase = Phase::Idle;
        }
        apply();
    });
}

Window::~Window()
{
    windows().removeOne(this);
}

void Window::raise()
{
    // A window that opens lies over every window beside it, whatever their declaration order:
    // the one just opened is the one the user sees and taps.
    if (!parentItem())
        return;
    qreal top = 0;
    for (QQuickItem *sibling : parentItem()->childItems())
        if (sibling != this && qobject_cast<Window *>(sibling))
            top = std::max(top, sibling->z());
    setZ(top + 1);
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
    if (name == QLatin1String("Chiudi") && isAnimated) {
        phase = Phase::Closing;
        elapsed = 0;
        apply();
    }
    Q_EMIT triggered(name);
}

void Window::advance(double dt)
{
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
        setScale(0.88 + 0.12 * t);
        setOpacity(qMin(1.0, elapsed / openSeconds * 1.6));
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
