#pragma once

#include "engine/ui/Sprite.h"

namespace engine::ui {

// A sprite that calls its action when tapped, with an optional caption. Disabled (`enabled:
// false`) it looks faded and takes no touches; not clickable it keeps its look but a tap does
// nothing. A button without a name of its own carries its action's name.
class Button : public engine::ui::Sprite {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY textChanged)
    Q_PROPERTY(bool clickable READ isClickable WRITE setClickable NOTIFY clickableChanged)

public:
    explicit Button(QQuickItem *parent = nullptr);

    QString text() const { return caption; }
    void setText(const QString &text);
    QColor textColor() const { return captionColor; }
    void setTextColor(const QColor &color);
    qreal fontSize() const { return captionSize; }
    void setFontSize(qreal size);
    bool isClickable() const { return canClick; }
    void setClickable(bool value);

Q_SIGNALS:
    void textChanged();
    void clickableChanged();

protected:
    bool takesTouches() const override { return true; }
    bool clickable() const override { return canClick; }
    QColor paintColor() const override;
    void componentComplete() override;
    void buildParts() override;
    void applyLook() override;

private:
    QString caption;
    QColor captionColor = Qt::white;
    qreal captionSize = 26;
    bool canClick = true;
    QQuickItem *captionPart = nullptr;
};

} // namespace engine::ui
