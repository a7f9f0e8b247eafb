#pragma once

#include "engine/ui/Node.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

namespace engine::ui {

// A field showing the chosen entry; a tap opens the list of entries over the screen and a tap
// on one chooses it. Choosing (or setting by code) a different value raises the change event.
class PopupList : public engine::ui::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY lookChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    explicit PopupList(QQuickItem *parent = nullptr);
    ~PopupList() override;

    QStringList items() const { return entries; }
    void setItems(const QStringList &items);
    QString value() const { return current; }
    void setValue(const QString &value) { set(value, true); }
    void set(const QString &value, bool notify);
    qreal fontSize() const { return size; }
    void setFontSize(qreal value);
    bool isOpen() const { return !menu.isNull(); }
    Q_INVOKABLE void openList();
    Q_INVOKABLE void closeList();
    // Chooses the entry at `index` as a tap on the open list would.
    void choose(int index);

Q_SIGNALS:
    void itemsChanged();
    void valueChanged();
    void lookChanged();
    void openChanged();

protected:
    bool takesTouches() const override { return true; }
    void onClick() override;
    void buildParts() override;
    void applyLook() override;

private:
    QStringList entries;
    QString current;
    qreal size = 24;
    QPointer<QQuickItem> menu; // the open list
    QQuickItem *field = nullptr;
    QQuickItem *valuePart = nullptr;
    QQuickItem *chevronLeft = nullptr;
    QQuickItem *chevronRight = nullptr;
};

} // namespace engine::ui
