/*
 * Keeps one decoded picture and shows it through a scene-graph node. The setters only store fields
 * and call update(); Qt Quick later calls updatePaintNode(), which builds the node from them.
 */
#include "engine/ui/Texture.h"

#include "engine/services/Resources.h"
#include "engine/ui/Pictures.h"

namespace engine::ui {

Texture::Texture(QQuickItem *parent)
    : Node(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode().
    setFlag(ItemHasContents, true);
}

void Texture::setSource(const QString &source)
{
    path = source;
    picture = source.isEmpty() ? QImage() : Resources::picture(source);
    update();
    Q_EMIT pictureChanged();
}

bool Texture::setPictureBytes(const QByteArray &bytes)
{
    // The picture no longer comes from a path, so source() must read empty.
    path.clear();
    picture = QImage::fromData(bytes);
    update();
    Q_EMIT pictureChanged();
    return !picture.isNull();
}

void Texture::clear()
{
    path.clear();
    picture = QImage();
    update();
    Q_EMIT pictureChanged();
}

void Texture::setColor(const QColor &color)
{
    if (tint == color)
        return;
    tint = color;
    update();
    Q_EMIT colorChanged();
}

void Texture::setKeepAspect(bool value)
{
    if (aspect == value)
        return;
    aspect = value;
    update();
    Q_EMIT colorChanged();
}

void Texture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    Node::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode *Texture::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    QRectF target(0, 0, width(), height());
    if (aspect && !picture.isNull()) {
        // The largest size of the picture's proportions that fits: 200 by 100 in an item of 100 by
        // 100 becomes 100 by 50, then sits 25 down.
        const QSizeF fitted = QSizeF(picture.size()).scaled(target.size(), Qt::KeepAspectRatio);
        target = QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                        fitted);
    }
    return updatePictureNode(old, window(), picture, tint, target, false);
}

} // namespace engine::ui
