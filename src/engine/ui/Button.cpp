/*
 * Adds a caption and press, hover and disabled looks to a sprite. Setters store the new value and
 * call restyle(); buildParts() creates the caption item, and applyLook() copies the stored state
 * into it. Each override calls the Sprite version first and then adds its own part.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Painting.h"

namespace engine::ui {

Button::Button(QQuickItem *parent)
    : Sprite(parent)
{
    setColor(QColor(0x2f, 0x6f, 0xde));
    setRadius(22);
    setShadow(true);
}

void Button::componentComplete()
{
    Sprite::componentComplete();
    // Runs after the QML properties are assigned, so a name given in QML is already visible and
    // wins over the action.
    if (objectName().isEmpty() && !action().isEmpty())
        setObjectName(action());
}

void Button::setText(const QString &text)
{
    if (caption == text)
        return;
    caption = text;
    restyle();
    Q_EMIT textChanged();
}

void Button::setTextColor(const QColor &color)
{
    if (captionColor == color)
        return;
    captionColor = color;
    restyle();
    // The text, colour and size properties share this one notify signal.
    Q_EMIT textChanged();
}

void Button::setFontSize(qreal size)
{
    if (captionSize == size)
        return;
    captionSize = size;
    restyle();
    Q_EMIT textChanged();
}

void Button::setClickable(bool value)
{
    if (canClick == value)
        return;
    canClick = value;
    Q_EMIT clickableChanged();
}

QColor Button::paintColor() const
{
    QColor base = Sprite::paintColor();
    if (!isEnabled()) {
        // The disabled look drops the hue: a base of (47, 111, 222) has grey level 106, which
        // lighter(140) raises to about 148, and the base's own alpha is scaled by 0.55.
        const int grey = qGray(base.rgb());
        QColor faded = QColor(grey, grey, grey).lighter(140);
        faded.setAlphaF(base.alphaF() * 0.55);
        return faded;
    }
    // Tested before hover, because a button pressed with the mouse is normally hovered too and the
    // darker shade should win.
    if (isPressed() && canClick)
        return painting::darker(base, 0.82);
    if (isHovered() && canClick)
        return painting::darker(base, 0.93);
    return base;
}

void Button::buildParts()
{
    Sprite::buildParts();
    captionPart = parts.text();
    if (captionPart) {
        captionPart->setProperty("horizontalAlignment", int(Qt::AlignHCenter));
        captionPart->setProperty("verticalAlignment", int(Qt::AlignVCenter));
        captionPart->setProperty("wrapMode", 1); // Text.WordWrap
        captionPart->setProperty("textFormat", 0); // Text.PlainText
    }
}

void Button::applyLook()
{
    Sprite::applyLook();
    if (!captionPart)
        return;
    captionPart->setVisible(!caption.isEmpty());
    // The rest is skipped while the item is hidden; setText() restyles, so font, colour and place
    // are brought up to date once there is a caption.
    if (caption.isEmpty())
        return;
    part::font(captionPart, captionSize, true);
    QColor pen = captionColor;
    if (!isEnabled())
        pen.setAlphaF(pen.alphaF() * 0.6);
    captionPart->setProperty("color", pen);
    part::place(captionPart, bodyRect().adjusted(8, 0, -8, 0));
    captionPart->setProperty("text", caption);
}

} // namespace engine::ui
