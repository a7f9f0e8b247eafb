/*
 * Builds Qt mouse and key events and sends them straight to the window, so their handlers have run
 * by the time a call returns. Taps and typing are made of these single events. The back key also
 * runs an engine frame between its press and release, so that per-frame code sees it held.
 */
#include "engine/scene/WindowInput.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Input.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>

namespace engine::windowInput {

namespace {
// `held` is the state after the event, as Qt expects: a press carries the left button, its release
// carries none.
void sendMouse(QQuickWindow *window, QEvent::Type type, const QPointF &point,
               Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, point, point, window->mapToGlobal(point), button, held, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &event);
}
void sendKey(QQuickWindow *window, QEvent::Type type, int key, const QString &text)
{
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QGuiApplication::sendEvent(window, &event);
}
} // namespace

QPointF centreOf(const Widget &widget)
{
    QQuickItem *item = widget.item();
    if (!item)
        return {};
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void moveTo(QQuickWindow *window, const QPointF &point)
{
    sendMouse(window, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
}

void press(QQuickWindow *window, const QPointF &point)
{
    sendMouse(window, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void release(QQuickWindow *window, const QPointF &point)
{
    sendMouse(window, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

void tap(QQuickWindow *window, const QPointF &point)
{
    moveTo(window, point);
    press(window, point);
    release(window, point);
}

bool tap(QQuickWindow *window, const Widget &widget)
{
    if (!window || !widget.isActiveInHierarchy())
        return false;
    tap(window, centreOf(widget));
    return true;
}

bool type(QQuickWindow *window, const Widget &input, const QString &text)
{
    auto *field = input.as<ui::Input>();
    if (!field || !tap(window, input))
        return false;
    // The tap may land on something that covers the field, so the focus is also asked for
    // directly.
    field->takeFocus();
    // The key code stays 0: the character travels only as the event's text.
    for (const QChar c : text) {
        sendKey(window, QEvent::KeyPress, 0, QString(c));
        sendKey(window, QEvent::KeyRelease, 0, QString(c));
    }
    // Appended to what the field holds: "ab" with "cd" typed becomes "abcd".
    if (!field->isFocused()) // no focus window (some headless set-ups): set what was typed
        field->setText(field->text() + text);
    return true;
}

void pressBack(Engine &engine)
{
    if (QQuickWindow *window = engine.window()) {
        sendKey(window, QEvent::KeyPress, Qt::Key_Escape, {});
        engine.frame(engine.scheduler().deltaTime());
        sendKey(window, QEvent::KeyRelease, Qt::Key_Escape, {});
    } else {
        // Without a window the key is set directly. wentDown() matches one exact frame number, so
        // the press is stamped one past the current count: at 41 it is marked for 42.
        engine.backKey().press(engine.scheduler().frameCount() + 1);
        engine.frame(engine.scheduler().deltaTime());
        engine.backKey().release();
    }
}

} // namespace engine::windowInput
