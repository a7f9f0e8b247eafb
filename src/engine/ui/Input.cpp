/*
 * Wraps a Qt Quick TextInput in a styled field with a hint and a length limit. The member value
 * holds the text: user edits arrive through editorEdited(), and set() cuts them to the limit,
 * writes back to the editor if needed and announces the change. The editor exists only after
 * componentComplete(), so the methods that touch it check for null, and properties set earlier are
 * applied when it is created.
 */
#include "engine/ui/Input.h"

#include "engine/log/Categories.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <limits>

namespace engine::ui {

Input::Input(QQuickItem *parent)
    : Node(parent)
{
}

void Input::componentComplete()
{
    Node::componentComplete();
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    // The editing itself is Qt Quick's text input, kept inside the field.
    QQmlComponent component(engine);
    component.setData("import QtQuick\nTextInput { clip: true; selectByMouse: true }", QUrl());
    editor = qobject_cast<QQuickItem *>(component.create(qmlContext(this)));
    if (!editor) {
        qCWarning(lcUi) << "Text input unavailable:" << component.errorString();
        return;
    }
    // The QObject parent ties the editor's lifetime to this item; the visual parent is what makes
    // it appear inside the field.
    editor->setParent(this);
    editor->setParentItem(this);
    // Comes before the text, which the editor's default limit could otherwise cut.
    applyLimit();
    editor->setProperty("text", value);
    // textEdited() is known only by name here, as editor is a plain QQuickItem. It fires for user
    // edits and not when the text property is set, so the write in set() does not come back
    // through this slot.
    connect(editor, SIGNAL(textEdited()), this, SLOT(editorEdited()));
    connect(editor, &QQuickItem::activeFocusChanged, this, [this] {
        restyle();
        Q_EMIT focusedChanged();
    });
    styleEditor();
}

void Input::styleEditor()
{
    if (!editor)
        return;
    editor->setX(16);
    editor->setY(0);
    // Leaves 16 pixels on each side; a field narrower than 32 gives the editor width 0 rather than
    // a negative one.
    editor->setWidth(qMax(0.0, width() - 32));
    editor->setHeight(height());
    QFont font(QStringLiteral("DejaVu Sans"));
    // QFont accepts only pixel sizes above zero.
    font.setPixelSize(qMax(1, qRound(size)));
    editor->setProperty("font", font);
    editor->setProperty("color", foreground);
    editor->setProperty("verticalAlignment", 0x80); // Qt::AlignVCenter
}

void Input::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    Node::geometryChange(newGeometry, oldGeometry);
    styleEditor();
}

void Input::editorEdited()
{
    set(editor->property("text").toString(), true);
}

void Input::set(const QString &text, bool notify)
{
    // A limit of 0 means no limit. With limit 3, "hello" is held as "hel"; if "hel" was already
    // held, nothing is emitted.
    const QString held = limit > 0 ? text.left(limit) : text;
    if (value == held)
        return;
    value = held;
    // During normal typing the editor already shows this text and is left alone; it is written
    // when the value was cut or set from code.
    if (editor && editor->property("text").toString() != held)
        editor->setProperty("text", held);
    restyle();
    Q_EMIT textChanged();
    if (notify)
        notifyChange();
}

void Input::setMaxLength(int length)
{
    // A negative length becomes 0 and so lifts the limit. A shorter limit also cuts the text
    // already held, which set() then reports with notify on, as for a user's edit.
    limit = qMax(0, length);
    applyLimit();
    set(value, true);
    Q_EMIT lookChanged();
}

void Input::applyLimit()
{
    // Qt Quick's own field stops at 32767 characters unless told otherwise.
    if (editor)
        editor->setProperty("maximumLength", limit > 0 ? limit : std::numeric_limits<int>::max());
}

void Input::setPlaceholder(const QString &text)
{
    hint = text;
    restyle();
    Q_EMIT lookChanged();
}

void Input::setFontSize(qreal value)
{
    size = value;
    styleEditor();
    restyle();
    Q_EMIT lookChanged();
}

void Input::setColor(const QColor &color)
{
    background = color;
    restyle();
    Q_EMIT lookChanged();
}

void Input::setTextColor(const QColor &color)
{
    foreground = color;
    styleEditor();
    Q_EMIT lookChanged();
}

bool Input::isFocused() const
{
    return editor && editor->hasActiveFocus();
}

void Input::takeFocus()
{
    if (editor)
        editor->forceActiveFocus(Qt::MouseFocusReason);
}

void Input::onClick()
{
    takeFocus();
}

void Input::buildParts()
{
    field = parts.rectangle();
    hintPart = parts.text();
    if (hintPart) {
        hintPart->setProperty("textFormat", 0); // Text.PlainText
        hintPart->setProperty("verticalAlignment", int(Qt::AlignVCenter));
        hintPart->setProperty("elide", 1); // Text.ElideRight: a long hint stays inside the field
        hintPart->setProperty("color", QColor(0x8a, 0x93, 0xa3));
    }
}

void Input::applyLook()
{
    // There is nothing to style before buildParts() has made the parts.
    if (!field)
        return;
    // The box is inset by 1.5 pixels, half the width of the focused border.
    const QRectF box = QRectF(0, 0, width(), height()).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool focused = isFocused();
    part::shape(field, box, background, 14,
                focused ? QColor(0x2f, 0x6f, 0xde) : QColor(0xc9, 0xcf, 0xd8), focused ? 3 : 2);
    hintPart->setVisible(value.isEmpty() && !hint.isEmpty());
    part::font(hintPart, size, false);
    // Puts the hint's left edge at 1.5 + 15 = 16.5, close to the editor's 16, so hint and typed
    // text start at nearly the same place.
    part::place(hintPart, box.adjusted(15, 0, -15, 0));
    hintPart->setProperty("text", hint);
}

} // namespace engine::ui
