#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QRectF>

class QSGNode;

namespace engine::ui {

// Draws `picture` tinted by `tint` into `target` through a texture shared by every widget
// that shows the same picture with the same tint at the same size: one texture per picture,
// not one per widget. The texture goes when the last node using it goes.
QSGNode *updatePictureNode(QSGNode *old, QQuickWindow *window, const QImage &picture,
                           const QColor &tint, const QRectF &target, bool mirrored);

// How many picture textures are alive, in every window.
int pictureTextureCount();

// A part that shows a picture over its whole box (a sprite's picture).
class PicturePart : public QQuickItem {
public:
    explicit PicturePart(QQuickItem *parent = nullptr);
    void show(const QImage &picture, const QColor &tint, bool mirrored);

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QImage image;
    QColor colour = Qt::white;
    bool flipped = false;
};

} // namespace engine::ui
