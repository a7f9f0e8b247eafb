#pragma once

#include "engine/ui/Node.h"

#include <QColor>
#include <QPointer>

namespace engine::ui {

// A one-line text field. Its change event runs on every change of the text, typed or set by
// code (the search list relies on a cleared text raising it).
class Input : public engine::ui::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY lookChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY lookChanged)
    Q_PROPERTY(bool focused READ isFocused NOTIFY focusedChanged)
    // The most characters the field holds (UTF-16 units, as QString counts); 0: no limit.
    // Longer text, typed, pasted or set by code, is cut at the limit.
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY lookChanged)

public:
    explicit Input(QQuickItem *parent = nullptr);

    QString text() const { return value; }
    void setText(const QString &text) { set(text, true); }
    void set(const QString &text, bool notify);
    QString placeholder() const { return hint; }
    void setPlaceholder(const QString &text);
    qreal fontSize() const { return size; }
    void setFontSize(qreal value);
    QColor color() const { return background; }
    void setColor(const QColor &color);
    QColor textColor() const { return foreground; }
    void setTextColor(const QColor &color);
    bool isFocused() const;
    int maxLength() const { return limit; }
    void setMaxLength(int length);
    // Gives the field the keyboard focus.
    Q_INVOKABLE void takeFocus();

Q_SIGNALS:
    void textChanged();
    void lookChanged();
    void focusedChanged();

protected:
    bool takesTouches() const override { return true; }
    void onClick() override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void buildParts() override;
    void applyLook() override;

private Q_SLOTS:
    void editorEdited();

private:
    void styleEditor();
    void applyLimit();

    QString value;
    QString hint;
    qreal size = 24;
    int limit = 0;
    QColor background = Qt::white;
    QColor foreground = QColor(0x22, 0x27, 0x33);
    QPointer<QQuickItem> editor;
    QQuickItem *field = nullptr;
    QQuickItem *hintPart = nullptr;
};

} // namespace engine::ui
