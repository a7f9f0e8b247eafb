#pragma once

#include "engine/ui/Node.h"

#include <QColor>
#include <QTextDocument>

namespace engine::ui {

// Text with the colour markup and links of Markup.h. `color` is the colour of text that the
// markup does not colour. The text is laid out and drawn by Qt Quick's own text item.
class Label : public engine::ui::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY layoutChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY layoutChanged)
    Q_PROPERTY(Alignment alignment READ alignment WRITE setAlignment NOTIFY layoutChanged)
    Q_PROPERTY(VerticalAlignment verticalAlignment READ verticalAlignment WRITE setVerticalAlignment
                   NOTIFY layoutChanged)
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap NOTIFY layoutChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY layoutChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY layoutChanged)

public:
    enum class Alignment { Left, Center, Right, Justify };
    Q_ENUM(Alignment)
    enum class VerticalAlignment { Top, Middle, Bottom };
    Q_ENUM(VerticalAlignment)

    explicit Label(QQuickItem *parent = nullptr);

    QString text() const { return markup; }
    void setText(const QString &text);
    QColor color() const { return textColor; }
    void setColor(const QColor &color);
    qreal fontSize() const { return size; }
    void setFontSize(qreal value);
    bool bold() const { return isBold; }
    void setBold(bool value);
    Alignment alignment() const { return align; }
    void setAlignment(Alignment value);
    VerticalAlignment verticalAlignment() const { return valign; }
    void setVerticalAlignment(VerticalAlignment value);
    bool wrap() const { return wraps; }
    void setWrap(bool value);
    QColor linkColor() const { return link; }
    void setLinkColor(const QColor &value);
    // The height of the laid-out text at the label's width (laid out now if it is stale).
    qreal contentHeight() const;

    // The link target under a point in item coordinates; "" outside every link.
    Q_INVOKABLE QString linkAt(const QPointF &point) const;
    // The text as it reads, without markup.
    QString plainText() const;
    // The laid-out text is taller or wider than the label's box, so part of it is cut. A label
    // inside a scroll view never overflows: its text scrolls.
    bool overflows() const;
    // Logs a warning when the text overflows, once for each text and box size, and returns it
    // ("" when the text fits); a label does it itself whenever its look changes.
    QString reportOverflow();
    // Lays the text out and takes its size as the implicit size now, as the label does anyway
    // before it is next drawn.
    void settle();

Q_SIGNALS:
    void textChanged();
    void colorChanged();
    void layoutChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void buildParts() override;
    void applyLook() override;

private:
    // Layout is costly (rich text): a change only marks it stale; it is redone before the
    // label is drawn or when something asks for its size or links.
    void relayout();
    // Brings the text item up to the label (only outside bindings: never from a getter).
    void ensureLayout();
    QString html() const;
    QFont font() const;
    QString measureKey() const;
    // The laid-out text's width (its widest line) and height.
    QSizeF laidOutSize() const;

    QString markup;
    QColor textColor = QColor(0x22, 0x27, 0x33);
    qreal size = 24;
    bool isBold = false;
    Alignment align = Alignment::Left;
    VerticalAlignment valign = VerticalAlignment::Middle;
    bool wraps = true;
    QColor link = QColor(0x1d, 0x6f, 0xd8);
    QQuickItem *textPart = nullptr;
    bool stale = true;
    // The layout made aside for sizes asked before the text item is brought up to date.
    mutable QTextDocument measurer;
    mutable QSizeF measured;
    mutable QString measuredFor;
    QString reportedOverflow;
};

} // namespace engine::ui
