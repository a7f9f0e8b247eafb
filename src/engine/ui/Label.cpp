#include "engine/ui/Label.h"

#include "engine/log/Categories.h"
#include "engine/ui/Children.h"
#include "engine/ui/Markup.h"
#include "engine/ui/ScrollView.h"

#include <QTextOption>
#include <QtMath>

namespace engine::ui {

Label::Label(QQuickItem *parent)
    : Node(parent)
{
}

void Label::buildParts()
{
    textPart = parts.text();
    if (!textPart)
        return;
    textPart->setProperty("textFormat", 1); // Text.RichText
    // An explicit size, so laying the text out never resizes the part: its size would change
    // inside the bindings that read contentHeight.
    textPart->setSize(QSizeF(width(), height()));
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

QString Label::html() const
{
    return QStringLiteral("<html><head><style>a { color: %1; text-decoration: underline; }</style>"
                          "</head><body>%2</body></html>")
        .arg(link.name(), markupToHtml(markup));
}

QFont Label::font() const
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(isBold);
    return font;
}

void Label::ensureLayout()
{
    if (!textPart)
        return;
    QQuickItem *text = textPart;
    text->setSize(QSizeF(width(), height()));
    if (!stale)
        return;
    stale = false;
    text->setProperty("font", font());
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
    text->setProperty("text", html());
}

void Label::settle()
{
    ensureLayout();
    if (!textPart)
        return;
    const QSizeF text = laidOutSize();
    setImplicitWidth(text.width());
    setImplicitHeight(text.height());
}

void Label::applyLook()
{
    settle();
    reportOverflow();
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

QSizeF Label::laidOutSize() const
{
    if (!textPart)
        return {};
    if (!stale && textPart->width() == width())
        return { textPart->property("contentWidth").toReal(),
                 textPart->property("contentHeight").toReal() };
    // Asked between a change and the next frame, often by a binding: the text item must not
    // change inside it, so the same layout is made aside, as Qt Quick's text makes it.
    if (measuredFor != measureKey()) {
        measurer.setDocumentMargin(0);
        measurer.setDefaultFont(font());
        QTextOption option;
        option.setWrapMode(wraps && width() > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                : QTextOption::NoWrap);
        measurer.setDefaultTextOption(option);
        measurer.setHtml(html());
        measurer.setTextWidth(wraps && width() > 0 ? width() : -1);
        measured = { measurer.idealWidth(), measurer.size().height() };
        measuredFor = measureKey();
    }
    return measured;
}

QString Label::measureKey() const
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(width())
        .arg(size)
        .arg(isBold)
        .arg(wraps)
        .arg(markup);
}

qreal Label::contentHeight() const
{
    // Asked by a binding right after a change: lay the text out now rather than before the
    // next frame.
    return laidOutSize().height();
}

QString Label::linkAt(const QPointF &point) const
{
    const_cast<Label *>(this)->ensureLayout(); // asked from code, never from a binding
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

bool Label::overflows() const
{
    if (markup.isEmpty())
        return false;
    for (const QQuickItem *at = parentItem(); at; at = at->parentItem())
        if (qobject_cast<const ScrollView *>(at))
            return false;
    const QSizeF text = laidOutSize();
    constexpr qreal tolerance = 0.5;
    return text.height() > height() + tolerance || text.width() > width() + tolerance;
}

QString Label::reportOverflow()
{
    if (!overflows()) {
        reportedOverflow.clear();
        return {};
    }
    const QString box = QStringLiteral("%1 x %2").arg(width()).arg(height());
    const QSizeF text = laidOutSize();
    // One pass of arg() over strings: a text holding "%1" stays as it is.
    const QString report
        = QStringLiteral("Text overflows its box: %1 needs %2, has %3: \"%4\"")
              .arg(widgetPath(this),
                   QStringLiteral("%1 x %2").arg(qCeil(text.width())).arg(qCeil(text.height())),
                   box, plainText().left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    const QString key = box + QLatin1Char('|') + markup;
    if (key != reportedOverflow) {
        reportedOverflow = key;
        qCWarning(lcUi).noquote() << report;
    }
    return report;
}

} // namespace engine::ui
