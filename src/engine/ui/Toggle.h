#pragma once

#include "engine/ui/Node.h"

#include <QColor>

namespace engine::ui {

// A check box or switch. Toggles that share a non-zero `group` are exclusive: turning one on
// turns the others off, and a tap cannot turn the one that is on off. Every change of value
// raises the change event unless the code that sets it asks for silence.
class Toggle : public engine::ui::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int group READ group WRITE setGroup NOTIFY groupChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY lookChanged)
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY lookChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY lookChanged)

public:
    enum class Style { Check, Switch };
    Q_ENUM(Style)

    explicit Toggle(QQuickItem *parent = nullptr);
    ~Toggle() override;

    bool value() const { return on; }
    void setValue(bool value) { set(value, true); }
    // Sets the value; the change event runs only when `notify` is true.
    void set(bool value, bool notify);
    int group() const { return groupId; }
    void setGroup(int group);
    QString text() const { return caption; }
    void setText(const QString &text);
    QColor color() const { return accent; }
    void setColor(const QColor &color);
    QColor textColor() const { return captionColor; }
    void setTextColor(const QColor &color);
    Style style() const { return look; }
    void setStyle(Style style);
    qreal fontSize() const { return captionSize; }
    void setFontSize(qreal size);

Q_SIGNALS:
    void valueChanged();
    void groupChanged();
    void lookChanged();

protected:
    bool takesTouches() const override { return true; }
    void onClick() override;
    void buildParts() override;
    void applyLook() override;

private:
    void clearGroupPeers(bool notify);

    bool on = false;
    int groupId = 0;
    QString caption;
    QColor accent = QColor(0x2f, 0x6f, 0xde);
    QColor captionColor = QColor(0x22, 0x27, 0x33);
    Style look = Style::Check;
    qreal captionSize = 24;
    // The switch's track and knob, the check box with its two strokes, the caption.
    QQuickItem *track = nullptr;
    QQuickItem *knobShadow = nullptr;
    QQuickItem *knob = nullptr;
    QQuickItem *box = nullptr;
    QQuickItem *tickShort = nullptr;
    QQuickItem *tickLong = nullptr;
    QQuickItem *captionPart = nullptr;
};

} // namespace engine::ui
