#pragma once

#include "engine/ui/Node.h"

#include <QPointer>

namespace engine::ui {

class ScrollBar;

// A clipped view that scrolls its first child (a grid, a label, a wrap list) up and down by
// dragging or the mouse wheel. `offset` is how far the content has moved up, in layout pixels;
// 0 is the start. A drag that starts on a button inside takes the touch from it. While its
// content fits, the view takes no touches of its own: they reach what lies beneath.
class ScrollView : public engine::ui::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal offset READ offset WRITE scrollTo NOTIFY scrolled)
    Q_PROPERTY(
        bool scrollEnabled READ scrollEnabled WRITE setScrollEnabled NOTIFY scrollEnabledChanged)
    Q_PROPERTY(
        engine::ui::ScrollBar *scrollBar READ scrollBar WRITE setScrollBar NOTIFY scrollBarChanged)

public:
    explicit ScrollView(QQuickItem *parent = nullptr);

    qreal offset() const { return shift; }
    void scrollTo(qreal offset);
    qreal maxOffset() const;
    // Back to the start.
    Q_INVOKABLE void resetPosition();
    bool scrollEnabled() const { return canScroll; }
    void setScrollEnabled(bool value);
    ScrollBar *scrollBar() const { return bar; }
    void setScrollBar(ScrollBar *scrollBar);
    QQuickItem *content() const;
    // Where the scroll stands, 0 at the start and 1 at the end.
    qreal position() const;
    void setPosition(qreal position);

Q_SIGNALS:
    void scrolled();
    void scrollEnabledChanged();
    void scrollBarChanged();

protected:
    bool takesTouches() const override { return maxOffset() > 0; }
    bool clickable() const override { return false; }
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void componentComplete() override;

private:
    void place();
    void syncBar();

    qreal shift = 0;
    bool canScroll = true;
    bool dragging = false;
    bool tracking = false;
    qreal pressY = 0;
    qreal pressOffset = 0;
    QPointer<ScrollBar> bar;
};

// The scroll bar of a scroll view: `value` 0 at the start, 1 at the end; setting it scrolls.
class ScrollBar : public engine::ui::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(qreal barSize READ barSize NOTIFY valueChanged)

public:
    explicit ScrollBar(QQuickItem *parent = nullptr);

    qreal value() const { return amount; }
    void setValue(qreal value) { set(value, true); }
    void set(qreal value, bool notify);
    qreal barSize() const { return thumb; }
    void setBarSize(qreal size);

Q_SIGNALS:
    void valueChanged();

protected:
    void buildParts() override;
    void applyLook() override;

private:
    QQuickItem *trackPart = nullptr;
    QQuickItem *thumbPart = nullptr;
    qreal amount = 0;
    qreal thumb = 1;
};

} // namespace engine::ui
