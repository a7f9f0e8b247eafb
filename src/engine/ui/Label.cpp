#include "engine/ui/Label.h"

#include "engine/ui/Markup.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextOption>

namespace engine::ui {

Label::Label(QQuickItem *parent)
    : Node(parent)
{
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
    document.setDocumentMargin(0);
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
    polish();
    update();
    Q_EMIT layoutChanged();
}

void Label::ensureLayout() const
{
    if (!stale)
        return;
    stale = false;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(isBold);
    document.setDefaultFont(font);
    QTextOption option;
    option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    static const Qt::Alignment horizontal[]
        = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify };
    option.setAlignment(horizontal[int(align)]);
    document.setDefaultTextOption(option);
    document.setDefaultStyleSheet(
        QStringLiteral("a { color: %1; text-decoration: underline; } body { color: %2; }")
            .arg(link.name(), QColor(textColor.rgb()).name()));
    document.setHtml(QStringLiteral("<body>") + markupToHtml(markup) + QStringLiteral("</body>"));
    document.setTextWidth(wraps && width() > 0 ? width() : -1);
}

void Label::updatePolish()
{
    ensureLayout();
    setImplicitWidth(document.idealWidth());
    setImplicitHeight(document.size().height());
}

void Label::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    Node::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) {
        stale = true;
        polish();
        // A wrapped text's height follows the width.
        Q_EMIT layoutChanged();
    }
    update();
}

qreal Label::contentHeight() const
{
    // Asked by a binding right after a change: lay the text out now rather than at the polish.
    ensureLayout();
    return document.size().height();
}

QPointF Label::documentOffset() const
{
    ensureLayout();
    const QSizeF content = document.size();
    qreal x = 0;
    if (document.textWidth() < 0) { // a single unwrapped line is placed by the alignment
        if (align == Alignment::Center)
            x = (width() - content.width()) / 2;
        else if (align == Alignment::Right)
            x = width() - content.width();
    }
    qreal y = 0;
    if (valign == VerticalAlignment::Middle)
        y = (height() - content.height()) / 2;
    else if (valign == VerticalAlignment::Bottom)
        y = height() - content.height();
    return { x, y };
}

QString Label::linkAt(const QPointF &point) const
{
    ensureLayout();
    return document.documentLayout()->anchorAt(point - documentOffset());
}

QString Label::plainText() const
{
    return stripMarkup(markup);
}

void Label::paint(QPainter *painter)
{
    ensureLayout();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setOpacity(textColor.alphaF());
    painter->translate(documentOffset());
    document.drawContents(painter);
}

} // namespace engine::ui
