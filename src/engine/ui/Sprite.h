#pragma once

#include "engine/ui/Node.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>

namespace engine::ui {

// A tinted picture ("Img/Sprites/" + spriteName) or, without one, a rounded shape in the tint
// colour. The fill amount (0 to 1) shows part of it: linearly for bars, as a pie wedge for
// radial fills. It draws through Qt Quick's rectangles and shared picture textures; only a
// radial fill or an ellipse that is not a circle is painted in software.
class Sprite : public engine::ui::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString spriteName READ spriteName WRITE setSpriteName NOTIFY spriteNameChanged)
    Q_PROPERTY(FillMethod fillMethod READ fillMethod WRITE setFillMethod NOTIFY fillChanged)
    Q_PROPERTY(qreal fillAmount READ fillAmount WRITE setFillAmount NOTIFY fillChanged)
    Q_PROPERTY(bool fillClockwise READ fillClockwise WRITE setFillClockwise NOTIFY fillChanged)
    Q_PROPERTY(FillOrigin fillOrigin READ fillOrigin WRITE setFillOrigin NOTIFY fillChanged)
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY lookChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY lookChanged)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor gradientTo READ gradientTo WRITE setGradientTo NOTIFY lookChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY lookChanged)

public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };
    Q_ENUM(FillMethod)
    // Where a fill starts: for radial fills the edge the wedge starts from; for linear fills
    // Left/Bottom (the default) or Right/Top.
    enum class FillOrigin { Top, Right, Bottom, Left };
    Q_ENUM(FillOrigin)
    enum class Shape { Rectangle, Ellipse };
    Q_ENUM(Shape)

    explicit Sprite(QQuickItem *parent = nullptr);

    QColor color() const { return tint; }
    void setColor(const QColor &color);
    QString spriteName() const { return name; }
    void setSpriteName(const QString &spriteName);
    FillMethod fillMethod() const { return method; }
    void setFillMethod(FillMethod value);
    // Always within 0…1, as set values are limited.
    qreal fillAmount() const { return amount; }
    void setFillAmount(qreal value);
    bool fillClockwise() const { return clockwise; }
    void setFillClockwise(bool value);
    FillOrigin fillOrigin() const { return origin; }
    void setFillOrigin(FillOrigin value);
    Shape shape() const { return form; }
    void setShape(Shape value);
    qreal radius() const { return cornerRadius; }
    void setRadius(qreal value);
    bool shadow() const { return dropShadow; }
    void setShadow(bool value);
    QColor borderColor() const { return border; }
    void setBorderColor(const QColor &value);
    qreal borderWidth() const { return borderSize; }
    void setBorderWidth(qreal value);
    QColor gradientTo() const { return gradient; }
    void setGradientTo(const QColor &value);
    // Drawn mirrored left to right (a half turn about the vertical axis).
    bool mirrored() const { return flipped; }
    void setMirrored(bool value);

    // The visible part of the sprite for its fill, in item coordinates.
    QPainterPath fillPath() const;
    // The whole sprite drawn by a painter, for the shapes no scene-graph node draws.
    void paintInSoftware(QPainter *painter) const;

Q_SIGNALS:
    void colorChanged();
    void spriteNameChanged();
    void fillChanged();
    void lookChanged();

protected:
    // The colour the body is painted with (buttons darken it while pressed).
    virtual QColor paintColor() const { return tint; }
    QRectF bodyRect() const;
    QPainterPath bodyPath() const;
    void buildParts() override;
    void applyLook() override;

private:
    QColor tint = Qt::white;
    QString name;
    FillMethod method = FillMethod::None;
    qreal amount = 1.0;
    bool clockwise = true;
    FillOrigin origin = FillOrigin::Top;
    Shape form = Shape::Rectangle;
    qreal cornerRadius = 0;
    bool dropShadow = false;
    QColor border = Qt::transparent;
    qreal borderSize = 0;
    QColor gradient;
    bool flipped = false;

    enum class Body { None, Flat, Gradient, Picture, Painted };
    void makeBody(Body kind);
    void applyShadow(bool shown, const QColor &colour);
    QQuickItem *shadowHolder = nullptr; // the soft shadow's layers
    QQuickItem *clipHolder = nullptr; // cuts the body to its linear fill
    QQuickItem *body = nullptr;
    QQuickItem *outline = nullptr; // a border over a picture
    Body bodyKind = Body::None;
};

} // namespace engine::ui
