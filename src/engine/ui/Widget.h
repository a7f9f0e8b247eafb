#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

namespace engine {

// The controllers' handle on a widget of the scene: a weak reference that reads and changes
// what the screens' rules talk about. A null handle (widget missing or destroyed) reads as
// empty values and ignores changes, so a screen without an optional widget keeps working.
//
// Positions are in world units: one unit is 360 layout pixels, the origin is the centre of the
// screen, y grows upwards, and a widget's position is its centre.
class Widget {
public:
    static constexpr double pixelsPerUnit = 360.0;

    Widget() = default;
    explicit Widget(QQuickItem *item);

    bool isNull() const { return !ref; }
    explicit operator bool() const { return bool(ref); }
    QQuickItem *item() const { return ref.data(); }
    template<class T> T *as() const { return qobject_cast<T *>(ref.data()); }
    bool operator==(const Widget &other) const { return ref == other.ref; }

    QString name() const;
    void setName(const QString &name) const;

    // The first descendant with that name (depth first, in child order), or a path of names
    // joined by "/" whose every name is matched that way below the one before it:
    // "GridEnte/ENT01/Button" is the row ENT01 anywhere under GridEnte and its Button anywhere
    // under the row. A name that is not there is logged (ui category), once per name for the
    // widget searched.
    Widget find(const QString &nameOrPath) const;
    // The i-th toolkit child, in declaration order.
    Widget child(int index) const;
    int childCount() const;
    QList<Widget> children() const;
    Widget parent() const;

    // The widget's own shown state, and whether it is on screen (it and all its parents).
    bool isActive() const;
    bool isActiveInHierarchy() const;
    void setActive(bool active) const;

    QString text() const;
    void setText(const QString &text) const;
    QColor color() const;
    void setColor(const QColor &color) const;
    // The colour of the text of a label (its colour), a button's caption, a toggle's or an
    // input's text.
    QColor textColor() const;
    void setTextColor(const QColor &color) const;
    // Labels: the horizontal (left, centre, right, justify) and vertical (top, centre, bottom)
    // placement of the text; a part left out of `alignment` stays as it is.
    Qt::Alignment textAlignment() const;
    void setTextAlignment(Qt::Alignment alignment) const;
    QString spriteName() const;
    void setSpriteName(const QString &name) const;
    double fillAmount() const;
    void setFillAmount(double amount) const;
    int depth() const;
    void setDepth(int depth) const;

    QPointF position() const;
    void setPosition(const QPointF &world) const;
    QPointF localPosition() const;
    void setLocalPosition(const QPointF &local) const;
    // Size in layout pixels ("widget pixels").
    QSizeF size() const;
    void setSize(const QSizeF &size) const;
    // Counter-clockwise turn about the screen's axis, in degrees.
    double rotation() const;
    void setRotation(double degrees) const;
    // x and y half turns (0 or 180) mirror the widget; z turns it.
    void setEulerAngles(double x, double y, double z) const;

    bool isEnabled() const;
    void setEnabled(bool enabled) const;
    // A button that is not clickable keeps its look and ignores taps.
    void setClickable(bool clickable) const;

    // Toggles. notify = false sets the value without the change event.
    bool toggleValue() const;
    void setToggleValue(bool value, bool notify = true) const;
    // Sliders, progress bars and scroll bars (0 to 1).
    double value() const;
    void setValue(double value, bool notify = true) const;
    // Popup lists.
    QStringList items() const;
    void setItems(const QStringList &items) const;
    QString selection() const;
    void setSelection(const QString &value, bool notify = true) const;
    // Inputs.
    void setInputText(const QString &text, bool notify) const;
    void focus() const;
    bool hasFocus() const;

    // Animator: fires a named trigger ("Chiudi" plays the closing animation).
    void trigger(const QString &name) const;
    // Grids: lay the children out again.
    void reposition() const;
    // Scroll views: back to the start; turn scrolling on or off.
    void resetScroll() const;
    void setScrollEnabled(bool enabled) const;
    // Wrap lists.
    using RowCallback = std::function<void(Widget row, int wrapIndex, int realIndex)>;
    void setRowCallback(RowCallback callback) const;
    void setLowestIndex(int lowest) const;
    void sortRows() const;
    // Panels: the clipping rectangle (centre offset from the panel's centre, y up, and size).
    void setClipRegion(const QRectF &region) const;
    // Textures.
    void setPicture(const QString &resourcePath) const;
    bool setPictureBytes(const QByteArray &bytes) const;
    void clearPicture() const;
    bool hasPicture() const;
    // Labels: the link target under a world position; "" when none.
    QString linkAt(const QPointF &world) const;

    // Handlers bound in code (rows built at run time); they replace the widget's action.
    void onClick(std::function<void()> handler) const;
    void onChange(std::function<void()> handler) const;
    // A tap as the toolkit delivers it, without going through the window.
    void click() const;

    // A copy of a row template as the last child of `parent`.
    static Widget instantiate(const Widget &rowTemplate, const Widget &parent);
    // Removes the widget at the end of the frame; until then it still counts as a child.
    void destroy() const;
    // Deletes what destroy() marked (the engine calls this at the end of every frame).
    static void deleteDestroyed();

    // The stage the widget lives on and the conversions between world units and its pixels.
    static QQuickItem *stageOf(QQuickItem *item);
    static QPointF stageToWorld(const QQuickItem *stage, const QPointF &pixels);
    static QPointF worldToStage(const QQuickItem *stage, const QPointF &world);

private:
    QPointer<QQuickItem> ref;
};

} // namespace engine
