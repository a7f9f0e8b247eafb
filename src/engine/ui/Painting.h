#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// Drawing helpers shared by the painted widgets.
namespace engine::ui::painting {

QPainterPath roundedRect(const QRectF &rect, qreal radius);
// A soft drop shadow under `shape`.
void shadow(QPainter *painter, const QPainterPath &shape, qreal strength = 1.0);
// `image` multiplied by `tint` (alpha included), at `size`.
QImage tinted(const QImage &image, const QColor &tint, const QSize &size);
// The part of `rect` that a fill amount leaves visible.
QPainterPath linearFill(const QRectF &rect, bool horizontal, bool fromEnd, qreal amount);
// A pie wedge of `amount` × 360° around the centre of `rect`, starting at `originDegrees`
// (0 = top, 90 = right, clockwise), turning clockwise or not.
QPainterPath radialFill(const QRectF &rect, qreal originDegrees, bool clockwise, qreal amount);
QColor darker(const QColor &color, qreal factor);

} // namespace engine::ui::painting
