#pragma once

#include "engine/ui/Node.h"

namespace engine::ui {

// A node that clips what it holds: to its own bounds, or to a clipping rectangle given by its
// centre (offset from the panel's centre, y up) and size, in layout pixels.
class Panel : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF clipRegion READ clipRegion WRITE setClipRegion NOTIFY clipRegionChanged)

public:
    explicit Panel(QQuickItem *parent = nullptr);

    // x, y: centre offset; width, height: size. An empty rectangle clips to the bounds.
    QRectF clipRegion() const { return region; }
    void setClipRegion(const QRectF &region);
    QRectF clipRect() const override;

Q_SIGNALS:
    void clipRegionChanged();

private:
    QRectF region;
};

} // namespace engine::ui
