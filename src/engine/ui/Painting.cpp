#include "engine/ui/Painting.h"

#include <QPainter>
#include <QtMath>

namespace engine::ui::painting {

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    const qreal r = qMin(radius, qMin(rect.width(), rect.height()) / 2);
    if (r <= 0)
        path.addRect(rect);
    else
        path.addRoundedRect(rect, r, r);
    return path;
}

void shadow(QPainter *painter, const QPainterPath &shape, qreal strength)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        painter->setBrush(QColor(0, 0, 0, int(14 * strength)));
        painter->drawPath(shape.translated(0, i * 1.2));
        QPainterPathStroker stroker;
        stroker.setWidth(i * 1.6);
        stroker.setJoinStyle(Qt::RoundJoin);
        painter->drawPath(stroker.createStroke(shape.translated(0, i * 1.2)));
    }
    painter->restore();
}

QImage tinted(const QImage &image, const QColor &tint, const QSize &size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    QImage result = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (tint == QColor(Qt::white))
        return result;
    // Channel by channel on the premultiplied pixels, so that no colour ever exceeds its alpha
    // (the raster engine's multiply-then-mask left soft edges with colours above their alpha,
    // drawn as dark and coloured fringes).
    const uint r = uint(tint.red()), g = uint(tint.green()), b = uint(tint.blue());
    const uint a = uint(tint.alpha());
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            line[x]
                = qRgba(int(uint(qRed(p)) * r * a / 65025), int(uint(qGreen(p)) * g * a / 65025),
                        int(uint(qBlue(p)) * b * a / 65025), int(uint(qAlpha(p)) * a / 255));
        }
    }
    return result;
}

QPainterPath linearFill(const QRectF &rect, bool horizontal, bool fromEnd, qreal amount)
{
    QRectF part = rect;
    if (horizontal) {
        part.setWidth(rect.width() * amount);
        if (fromEnd)
            part.moveRight(rect.right());
    } else {
        part.setHeight(rect.height() * amount);
        if (!fromEnd) // vertical fills grow from the bottom unless told otherwise
            part.moveBottom(rect.bottom());
    }
    QPainterPath path;
    path.addRect(part);
    return path;
}

QPainterPath radialFill(const QRectF &rect, qreal originDegrees, bool clockwise, qreal amount)
{
    QPainterPath path;
    if (amount >= 1.0) {
        path.addRect(rect);
        return path;
    }
    if (amount <= 0.0)
        return path;
    // A circle around the rectangle, so the wedge covers its corners too.
    const qreal reach = std::hypot(rect.width(), rect.height());
    const QRectF circle(rect.center() - QPointF(reach, reach) / 2, QSizeF(reach, reach));
    // QPainterPath angles: 0 = east, counter-clockwise. Our origin: 0 = top, clockwise.
    const qreal start = 90.0 - originDegrees;
    const qreal sweep = (clockwise ? -360.0 : 360.0) * amount;
    path.moveTo(rect.center());
    path.arcTo(circle, start, sweep);
    path.closeSubpath();
    return path;
}

QColor darker(const QColor &color, qreal factor)
{
    return QColor::fromRgbF(color.redF() * factor, color.greenF() * factor, color.blueF() * factor,
                            color.alphaF());
}

} // namespace engine::ui::painting
