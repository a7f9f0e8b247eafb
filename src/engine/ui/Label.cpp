#include "engine/ui/Label.h"

#include "engine/ui/Markup.h"

namespace engine::ui {

Label::Label(QQuickItem *parent)
    : Node(parent)
{
}

void Label::buildParts()
{
    textPart = parts.text();
    if (textPart)
        textPart->setProperty("textFormat", 1); // Text.RichText
    relayout();
}

void Label::setText(const QString &text)
{
    if (markup == text)
        return;
    markup = text;
    relayout();
    Q_EMIT textChanged();
}

void Label::setColor(const QColor &color)
{
    if (textColor == color)
        return;
    textColor = color;
    relayout();
    Q_EMIT colorChanged();
}

#define BORAVIA_LAYOUT_SETTER(Setter, field, Type)                                                 \
    void Label::Setter(Type value)                                                                 \
    {                                                                                              \
        if (field == value)                                                                        \
            return;                                                                                \
        field = value;                                                                             \
        relayout();                                                                                \
    }
BORAVIA_LAYOUT_SETTER(setFontSize, size, qreal)
BORAVIA_LAYOUT_SETTER(setBold, isBold, bool)
BORAVIA_LAYOUT_SETTER(setAlignment, align, Alignment)
BORAVIA_LAYOUT_SETTER(setVerticalAlignment, valign, VerticalAlignment)
BORAVIA_LAYOUT_SETTER(setWrap, wraps, bool)
BORAVIA_LAYOUT_SETTER(setLinkColor, link, const QColor &)
#undef BORAVIA_LAYOUT_SETTER

void Label::relayout()
{
    stale = true;
    restyle();
    Q_EMIT layoutChanged();
}

void Label::ensureLayout() const
{
    if (!stale || !textPart)
        return;
    stale = false;
    QQuickItem *text = textPart;
    part::font(text, size, isBold);
    static const Qt::Alignment horizontal[]
        = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify };
    static const Qt::Alignment vertical[] = { Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom };
    text->setProperty("horizontalAlignment", int(horizontal[int(align)]));
    text->setProperty("verticalAlignment", int(vertical[int(valign)]));
    // A label without a width keeps to one line, as it has nowhere to wrap.
    text->setProperty("wrapMode", wraps && width() > 0 ? 4 : 0); // Text.Wrap : Text.NoWrap
    // The colour's alpha fades the whole text, markup colours included.
    text->setProperty("color", QColor(textColor.rgb()));
    text->setOpacity(textColor.alphaF());
    text->setSize(QSizeF(width(), height()));
    text->setProperty(
        "text",
        QStringLiteral("<html><head><style>a { color: %1; text-decoration: underline; }</style>"
                       "</head><body>%2</body></html>")
            .arg(link.name(), markupToHtml(markup)));
}

void Label::applyLook()
{
    ensureLayout();
    if (!textPart)
        return;
    textPart->setSize(QSizeF(width(), height()));
    setImplicitWidth(textPart->property("contentWidth").toReal());
    setImplicitHeight(contentHeight());
}

void Label::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    Node::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) {
        stale = true;
        // A wrapped text's height follows the width.
        Q_EMIT layoutChanged();
    }
}

qreal Label::contentHeight() const
{
    // Asked by a binding right after a change: lay the text out now rather than before the
    // next frame.
    ensureLayout();
    return textPart ? textPart->property("contentHeight").toReal() : 0.0;
}

QString Label::linkAt(const QPointF &point) const
{
    ensureLayout();
    QString target;
    if (textPart)
        QMetaObject::invokeMethod(textPart, "linkAt", Q_RETURN_ARG(QString, target),
                                  Q_ARG(qreal, point.x()), Q_ARG(qreal, point.y()));
    return target;
}

QString Label::plainText() const
{
    return stripMarkup(markup);
}

} // namespace engine::ui
