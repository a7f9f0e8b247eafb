/*
 * Declares a bar that shows a fraction and a draggable variant built on it. Slider keeps no value
 * of its own: it turns pointer positions into calls to set() and reads value() back to lay out its
 * knob. Both take their geometry from trackRect(), which keeps pointer, knob and bar in agreement.
 */
#pragma once

#include "engine/ui/Node.h"

#include <QColor>

namespace engine::ui {

// A bar filled from the left by `value` (0 to 1). Its children (a label showing a percentage,
// for instance) are the screen's own.
class ProgressBar : public engine::ui::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY lookChanged)

public:
    explicit ProgressBar(QQuickItem *parent = nullptr);

    qreal value() const { return amount; }
    void setValue(qreal value) { set(value, true); }
    void set(qreal value, bool notify);
    QColor color() const { return fill; }
    void setColor(const QColor &color);
    QColor trackColor() const { return track; }
    void setTrackColor(const QColor &color);

Q_SIGNALS:
    void valueChanged();
    void lookChanged();

protected:
    // The span over which the value runs, shorter than the drawn bar by half its height at each
    // end.
    QRectF trackRect() const;
    void buildParts() override;
    void applyLook() override;

private:
    // Null until buildParts() has run, which applyLook() checks.
    QQuickItem *trackPart = nullptr;
    QQuickItem *donePart = nullptr;
    qreal amount = 0;
    QColor fill = QColor(0x2f, 0x6f, 0xde);
    QColor track = QColor(0xe1, 0xe5, 0xec);
};

// A progress bar the user can drag.
class Slider : public engine::ui::ProgressBar {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Slider(QQuickItem *parent = nullptr);

protected:
    bool takesTouches() const override { return true; }
    // Press and move already set the value, so a click has nothing to add.
    bool clickable() const override { return false; }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void buildParts() override;
    void applyLook() override;

private:
    void follow(qreal x);
    QQuickItem *knobShadow = nullptr;
    QQuickItem *knob = nullptr;
};

} // namespace engine::ui
