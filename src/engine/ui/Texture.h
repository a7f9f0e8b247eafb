#pragma once

#include "engine/ui/Node.h"

#include <QColor>
#include <QImage>

namespace engine::ui {

// A picture from the package ("Img/…" path) or from bytes (a downloaded picture), stretched to
// the widget's size unless `keepAspect`. Widgets that show the same picture share its texture.
class Texture : public engine::ui::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY pictureChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool keepAspect READ keepAspect WRITE setKeepAspect NOTIFY colorChanged)
    Q_PROPERTY(QSize pictureSize READ pictureSize NOTIFY pictureChanged)

public:
    explicit Texture(QQuickItem *parent = nullptr);

    QString source() const { return path; }
    void setSource(const QString &path);
    // Takes a picture from encoded bytes (png, jpg …); false, and no picture, when unreadable.
    bool setPictureBytes(const QByteArray &bytes);
    void clear();
    bool hasPicture() const { return !picture.isNull(); }
    QSize pictureSize() const { return picture.size(); }
    QColor color() const { return tint; }
    void setColor(const QColor &color);
    bool keepAspect() const { return aspect; }
    void setKeepAspect(bool value);

Q_SIGNALS:
    void pictureChanged();
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QString path;
    QImage picture;
    QColor tint = Qt::white;
    bool aspect = false;
};

} // namespace engine::ui
