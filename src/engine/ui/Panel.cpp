#include "engine/ui/Panel.h"

namespace engine::ui {

Panel::Panel(QQuickItem *parent)
    : Node(parent)
{
    setClip(true);
}

void Panel::setClipRegion(const QRectF &value)
{
    if (region == value)
        return;
    region = value;
    // The clip node takes its rectangle from clipRect(); toggling the clip makes Qt Quick
    // rebuild it.
    setClip(false);
    setClip(true);
    update();
    Q_EMIT clipRegionChanged();
}

QRectF Panel::clipRect() const
{
    if (region.width() <= 0 || region.height() <= 0)
        return Node::clipRect();
    const QPointF centre(width() / 2 + region.x(), height() / 2 - region.y());
    return QRectF(centre.x() - region.width() / 2, centre.y() - region.height() / 2, region.width(),
                  region.height());
}

} // namespace engine::ui
