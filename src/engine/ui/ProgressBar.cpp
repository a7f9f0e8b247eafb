/*
 * Draws a horizontal bar for a fraction, and lets Slider change that fraction by pointer. Setters
 * store a value and ask for a restyle, and applyLook() lays the parts out again from the stored
 * state. Slider extends the base steps and uses the same track geometry in both directions, from
 * pointer to value and from value to knob.
 */
#include "engine/ui/ProgressBar.h"

#include <QMouseEvent>

namespace engine::ui {

ProgressBar::ProgressBar(QQuickItem *parent)
    : Node(parent)
{
}

void ProgressBar::set(qreal value, bool notify)
{
    setFraction(amount, value, notify, [this] { Q_EMIT valueChanged(); });
}

void ProgressBar::setColor(const QColor &color)
{
    fill = color;
    restyle();
    Q_EMIT lookChanged();
}

void ProgressBar::setTrackColor(const QColor &color)
{
    track = color;
    restyle();
    Q_EMIT lookChanged();
}

QRectF ProgressBar::trackRect() const
{
    // An item of 200 by 40 gives a track at x 11, 178 wide and 22 high.
    const qreal h = qMin(height(), 22.0);
    return QRectF(h / 2, (height() - h) / 2, width() - h, h);
}

void ProgressBar::buildParts()
{
    trackPart = parts.rectangle();
    donePart = parts.rectangle();
}

void ProgressBar::applyLook()
{
    if (!trackPart)
        return;
    // Widens the track by the round ends that trackRect() leaves out.
    const QRectF bar
        = trackRect().adjusted(-trackRect().height() / 2, 0, trackRect().height() / 2, 0);
    const qreal r = bar.height() / 2;
    part::shape(trackPart, bar, track, r);
    donePart->setVisible(amount > 0);
    QRectF done = bar;
    // Never narrower than high, so a small value still shows a full circle.
    done.setWidth(qMax(bar.height(), bar.width() * amount));
    part::shape(donePart, done, fill, r);
}

Slider::Slider(QQuickItem *parent)
    : ProgressBar(parent)
{
}

void Slider::follow(qreal x)
{
    // On a track from 11 to 189, x = 100 gives 0.5. The divisor is at least 1, which avoids
    // dividing by zero on a very narrow item.
    const QRectF bar = trackRect();
    set((x - bar.left()) / qMax(1.0, bar.width()), true);
}

void Slider::mousePressEvent(QMouseEvent *event)
{
    ProgressBar::mousePressEvent(event);
    follow(event->position().x());
}

void Slider::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (isPressed())
        follow(event->position().x());
}

void Slider::buildParts()
{
    // The base parts come first so that the knob lies above the bar.
    ProgressBar::buildParts();
    knobShadow = parts.rectangle();
    knob = parts.rectangle();
}

void Slider::applyLook()
{
    ProgressBar::applyLook();
    if (!knob)
        return;
    const QRectF bar = trackRect();
    const qreal size = qMin(height(), 40.0);
    const QPointF centre(bar.left() + bar.width() * value(), height() / 2);
    const auto circle = [](QPointF middle, qreal radius) {
        return QRectF(middle - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    };
    part::shape(knobShadow, circle(centre + QPointF(0, 2), size / 2), QColor(0, 0, 0, 40),
                size / 2);
    // The radius leaves room for the border: at size 40 it is 18, plus 1.5 for the outer half of
    // the border.
    part::shape(knob, circle(centre, size / 2 - 2), Qt::white, size / 2 - 2, color(), 3);
}

} // namespace engine::ui
