/*
 * Holds a QML component and builds a fresh copy of it under a given item each time instantiate()
 * is called.
 */
#include "engine/ui/Template.h"

#include "engine/log/Categories.h"

#include <QQmlContext>

namespace engine::ui {

Template::Template(QQuickItem *parent)
    : QQuickItem(parent)
{
    setVisible(false);
}

void Template::setComponent(QQmlComponent *component)
{
    source = component;
    Q_EMIT componentChanged();
}

QQuickItem *Template::instantiate(QQuickItem *parent) const
{
    if (!source || !parent) {
        qCWarning(lcUi).noquote() << "Template" << objectName() << "has nothing to make";
        return nullptr;
    }
    QQmlContext *context = source->creationContext() ? source->creationContext() : qmlContext(this);
    QObject *object = source->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        qCWarning(lcUi).noquote() << "Template" << objectName()
                                  << "failed:" << source->errorString();
        return nullptr;
    }
    // Both parents are set between beginCreate() and completeCreate(), so bindings and
    // componentComplete() already find them. The second makes `parent` the owner, which deletes
    // the copy with itself.
    item->setParentItem(parent);
    item->setParent(parent);
    source->completeCreate();
    return item;
}

} // namespace engine::ui
