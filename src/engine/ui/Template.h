#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace engine::ui {

// A row template: the widget tree written inside it is not shown but made on demand, as many
// times as needed (Widget::instantiate). It is found by its objectName like any widget.
class Template : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *component READ component WRITE setComponent NOTIFY componentChanged)
    Q_CLASSINFO("DefaultProperty", "component")

public:
    explicit Template(QQuickItem *parent = nullptr);

    QQmlComponent *component() const { return source; }
    void setComponent(QQmlComponent *component);
    // A new copy as the last child of `parent`; nullptr (and a log line) on failure.
    QQuickItem *instantiate(QQuickItem *parent) const;

Q_SIGNALS:
    void componentChanged();

private:
    QPointer<QQmlComponent> source;
};

} // namespace engine::ui
