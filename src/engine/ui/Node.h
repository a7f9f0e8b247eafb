#pragma once

#include "engine/ui/Parts.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace engine::ui {

// The base of every toolkit widget. Its objectName is the system's name for it; `active` is the
// widget's own shown state (a widget is on screen when it and all its parents are active).
// Any node can take touches: buttons do, and a plain node does with `catchesTouches` (a cover
// laid behind a dialog). `action` names the controller action the widget calls: on a click for
// buttons, on a change for toggles, inputs, lists and sliders.
// Widgets draw through Qt Quick's scene graph: each builds its parts (Parts.h) once and brings
// them up to date before the next frame whenever its look changes.
class Node : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool catchesTouches READ catchesTouches WRITE setCatchesTouches NOTIFY
                   catchesTouchesChanged)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY depthChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)

public:
    explicit Node(QQuickItem *parent = nullptr);

    bool isActive() const { return activeSelf; }
    void setActive(bool active);
    bool catchesTouches() const { return touches; }
    void setCatchesTouches(bool on);
    QString action() const { return actionName; }
    void setAction(const QString &name);
    int depth() const { return int(z()); }
    void setDepth(int depth);
    bool isPressed() const { return pressedNow; }
    bool isHovered() const { return hoveredNow; }

    // C++ handlers, for rows built at run time; they take the place of `action`.
    void setClickHandler(std::function<void()> handler) { clickHandler = std::move(handler); }
    void setChangeHandler(std::function<void()> handler) { changeHandler = std::move(handler); }

    // A click as the toolkit delivers it (also used by tests and scripts that bypass the window).
    void performClick();

Q_SIGNALS:
    void activeChanged();
    void catchesTouchesChanged();
    void actionChanged();
    void depthChanged();
    void pressedChanged(bool pressed);
    void hoveredChanged(bool hovered);
    void clicked();
    // The widget's value changed (toggle, input, list, slider), by the user or by code.
    void changed();

protected:
    // What a click does for this kind of widget; the default calls the click action.
    virtual void onClick();
    // Whether this kind of widget takes touches whatever catchesTouches says.
    virtual bool takesTouches() const { return false; }
    // Whether a press may turn into a click (false: eaten without effect).
    virtual bool clickable() const { return true; }
    void updateInteraction();
    void notifyChange();
    // Stores a fraction (0 to 1; NaN counts as 0). When it moves: restyles, emits the widget's
    // own signal through `moved`, then notifyChange() if asked. Bars and sliders share it.
    void setFraction(qreal &stored, qreal value, bool notify, const std::function<void()> &moved);
    // Builds the parts the widget draws with, once it belongs to a QML engine.
    virtual void buildParts() { }
    // Brings the parts up to the widget's state; runs before the next frame after restyle().
    virtual void applyLook() { }
    void restyle();
    Parts parts { this };
    void runAction();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void classBegin() override;
    void componentComplete() override;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void setPressedState(bool on);

    bool activeSelf = true;
    bool touches = false;
    bool pressedNow = false;
    bool hoveredNow = false;
    bool lookStale = false;
    QString actionName;
    std::function<void()> clickHandler;
    std::function<void()> changeHandler;
};

// The controller side of `action`: whoever loaded the scene routes actions by name.
class ActionSink {
public:
    virtual ~ActionSink() = default;
    virtual void invokeAction(const QString &name, QQuickItem *sender) = 0;

    static void install(QObject *qmlEngine, ActionSink *sink);
    static ActionSink *of(const QObject *object);
};

} // namespace engine::ui
