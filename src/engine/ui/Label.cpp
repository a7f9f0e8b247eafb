#include "engine/ui/Label.h"

#include "engine/log/Categories.h"
#include "engine/ui/Children.h"
#include "engine/ui/Markup.h"
#include "engine/ui/ScrollView.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextOption>
#include <QtMath>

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

void Label::settle()
{
    ensureLayout();
    setImplicitWidth(document.idealWidth());
    setImplicitHeight(document.size().height());
}

void Label::updatePolish()
{
    settle();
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

bool Label::overflows() const
{
    if (markup.isEmpty())
        return false;
    for (const QQuickItem *at = parentItem(); at; at = at->parentItem())
        if (qobject_cast<const ScrollView *>(at))
            return false;
    ensureLayout();
    constexpr qreal tolerance = 0.5;
    return document.size().height() > height() + tolerance
        || document.idealWidth() > width() + tolerance;
}

QString Label::reportOverflow()
{
    if (!overflows()) {
        reportedOverflow.clear();
        return {};
    }
    const QString box = QStringLiteral("%1 x %2").arg(width()).arg(height());
    // One pass of arg() over strings: a text holding "%1" stays as it is.
    const QString report
        = QStringLiteral("Text overflows its box: %1 needs %2, has %3: \"%4\"")
              .arg(widgetPath(this),
                   QStringLiteral("%1 x %2")
                       .arg(qCeil(document.idealWidth()))
                       .arg(qCeil(document.size().height())),
                   box, plainText().left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    const QString key = box + QLatin1Char('|') + markup;
    if (key != reportedOverflow) {
        reportedOverflow = key;
        qCWarning(lcUi).noquote() << report;
    }
    return report;
}

void Label::paint(QPainter *painter)
{
    reportOverflow();
    ensureLayout();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setOpacity(textColor.alphaF());
    painter->translate(documentOffset());
    document.drawContents(painter);
}

} // namespace engine::ui
