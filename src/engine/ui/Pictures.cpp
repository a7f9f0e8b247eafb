/*
 * Puts tinted pictures on the scene graph and shares their textures between nodes. PicturePart
 * stores what to show and asks for an update; updatePictureNode() then fetches a texture from the
 * cache and points the image node at it. The cache holds weak references only, while each
 * PictureNode holds a strong one, so the nodes decide how long a texture lives.
 */
#include "engine/ui/Pictures.h"

#include "engine/ui/Painting.h"

#include <QHash>
#include <QMutex>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <memory>

namespace engine::ui {

namespace {
// Everything that affects the texture's pixels, plus the window, since a texture can't be used in
// another window's scene graph. Mirroring is left out because the node does it when drawing.
struct Key {
    const QQuickWindow *window;
    qint64 picture;
    QRgb tint;
    QSize size;
    bool operator==(const Key &) const = default;
};
size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.window, key.picture, key.tint, key.size.width(), key.size.height());
}

// Textures belong to a window's scene graph: they are made and dropped on its render thread,
// while the scene graph is synchronised or torn down.
class TextureCache {
public:
    std::shared_ptr<QSGTexture> get(QQuickWindow *window, const QImage &picture, const QColor &tint,
                                    const QSize &size)
    {
        const Key key { window, picture.cacheKey(), tint.rgba(), size };
        QMutexLocker lock(&mutex);
        if (auto found = textures.value(key).lock())
            return found;
        const QImage drawn = painting::tinted(picture, tint, size);
        // The deleter runs when the last share goes and takes the entry out of the table. It locks
        // the mutex itself, and QMutex is not recursive, so a share must not be dropped while the
        // lock is held.
        std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(drawn),
                                            [this, key](QSGTexture *gone) {
                                                QMutexLocker lock(&mutex);
                                                textures.remove(key);
                                                delete gone;
                                            });
        if (texture)
            textures.insert(key, texture);
        return texture;
    }

    int size()
    {
        QMutexLocker lock(&mutex);
        return int(textures.size());
    }

private:
    QMutex mutex;
    QHash<Key, std::weak_ptr<QSGTexture>> textures;
};

TextureCache &cache()
{
    static TextureCache instance;
    return instance;
}

// Holds its share of the texture for as long as the picture is on the scene graph.
class PictureNode : public QSGNode {
public:
    // The destructor body runs before the members are destroyed; the base class would reach its
    // child nodes only after the texture share had gone.
    ~PictureNode() override { delete image; } // before the texture it draws
    std::shared_ptr<QSGTexture> texture;
    QSGImageNode *image = nullptr;
};
} // namespace

int pictureTextureCount()
{
    return cache().size();
}

QSGNode *updatePictureNode(QSGNode *old, QQuickWindow *window, const QImage &picture,
                           const QColor &tint, const QRectF &target, bool mirrored)
{
    const qreal ratio = window ? window->effectiveDevicePixelRatio() : 1.0;
    // The texture is made in device pixels: a target of 100 by 50 at ratio 1.5 gives 150 by 75.
    const QSize size = (target.size() * ratio).toSize();
    if (!window || picture.isNull() || size.isEmpty() || tint.alpha() == 0) {
        delete old;
        return nullptr;
    }
    // The cast requires `old` to be null or a node returned by an earlier call.
    auto *node = static_cast<PictureNode *>(old);
    if (!node) {
        node = new PictureNode;
        node->image = window->createImageNode();
        node->image->setFiltering(QSGTexture::Linear);
        node->appendChildNode(node->image);
    }
    std::shared_ptr<QSGTexture> texture = cache().get(window, picture, tint, size);
    if (!texture) {
        delete node;
        return nullptr;
    }
    // The image node gets the new texture first; the assignment after it may release the last
    // share of the old one, which the node must no longer point to.
    node->image->setTexture(texture.get());
    node->texture = std::move(texture);
    node->image->setRect(target);
    node->image->setSourceRect(QRectF(QPointF(0, 0), node->texture->textureSize()));
    node->image->setTextureCoordinatesTransform(mirrored ? QSGImageNode::MirrorHorizontally
                                                         : QSGImageNode::NoTransform);
    return node;
}

PicturePart::PicturePart(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void PicturePart::show(const QImage &picture, const QColor &tint, bool mirrored)
{
    if (picture.cacheKey() == image.cacheKey() && tint == colour && mirrored == flipped)
        return;
    image = picture;
    colour = tint;
    flipped = mirrored;
    update();
}

void PicturePart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A new size needs a texture drawn at that size.
    update();
}

QSGNode *PicturePart::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    return updatePictureNode(old, window(), image, colour, boundingRect(), flipped);
}

} // namespace engine::ui
