#include "engine/ui/ProgressBar.h"

#include <QMouseEvent>
#include <QPainter>

namespace engine::ui {

ProgressBar::ProgressBar(QQuickItem *parent)
    : Node(parent)
{
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
}

void ProgressBar::set(qreal value, bool notify)
{
    const qreal limited = qIsNaN(value) ? 0.0 : qBound(0.0, value, 1.0);
    if (amount == limited)
        return;
    amount = limited;
    update();
    Q_EMIT valueChanged();
    if (notify)
        notifyChange();
}

void ProgressBar::setColor(const QColor &color)
{
    fill = color;
    update();
    Q_EMIT lookChanged();
}

void ProgressBar::setTrackColor(const QColor &color)
{
    track = color;
    update();
    Q_EMIT lookChanged();
}

QRectF ProgressBar::trackRect() const
{
    const qreal h = qMin(height(), 22.0);
    return QRectF(h / 2, (height() - h) / 2, width() - h, h);
}

void ProgressBar::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bar
        = trackRect().adjusted(-trackRect().height() / 2, 0, trackRect().height() / 2, 0);
    const qreal r = bar.height() / 2;
    painter->setPen(Qt::NoPen);
    painter->setBrush(track);
    painter->drawRoundedRect(bar, r, r);
    if (amount > 0) {
        QRectF done = bar;
        done.setWidth(qMax(bar.height(), bar.width() * amount));
        painter->setBrush(fill);
        painter->drawRoundedRect(done, r, r);
    }
}

Slider::Slider(QQuickItem *parent)
    : ProgressBar(parent)
{
}

void Slider::follow(qreal x)
{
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

void Slider::paint(QPainter *painter)
{
    ProgressBar::paint(painter);
    const QRectF bar = trackRect();
    const qreal knob = qMin(height(), 40.0);
    const QPointF centre(bar.left() + bar.width() * value(), height() / 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 40));
    painter->drawEllipse(centre + QPointF(0, 2), knob / 2, knob / 2);
    painter->setBrush(Qt::white);
    painter->setPen(QPen(color(), 3));
    painter->drawEllipse(centre, knob / 2 - 2, knob / 2 - 2);
}

} // namespace engine::ui
