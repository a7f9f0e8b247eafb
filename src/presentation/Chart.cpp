/*
 * Holds the values, colours and template of a chart and builds one child item per value.
 * MakeGraph() replaces the parts and then calls the subclass's UpdateGraph(), which finds them
 * again through parts(). The setters only store and signal, so a change shows after a later
 * UpdateGraph() or MakeGraph().
 */
#include "presentation/Chart.h"

#include "engine/ui/Widget.h"

#include <functional>

namespace presentation {

Chart::Chart(QQuickItem *parent)
    : Node(parent)
{
}

void Chart::setValues(const QList<qreal> &values)
{
    if (chartValues == values)
        return;
    chartValues = values;
    Q_EMIT valuesChanged();
}

void Chart::setValue(qsizetype i, qreal value)
{
    if (i < 0 || i >= chartValues.size() || chartValues[i] == value)
        return;
    chartValues[i] = value;
    Q_EMIT valuesChanged();
}

void Chart::setWedgeColors(const QList<QColor> &value)
{
    if (colors == value)
        return;
    colors = value;
    Q_EMIT wedgeColorsChanged();
}

void Chart::setWedgeprefab(engine::ui::Template *value)
{
    if (prefab == value)
        return;
    prefab = value;
    Q_EMIT wedgeprefabChanged();
}

void Chart::componentComplete()
{
    Node::componentComplete();
    MakeGraph();
}

// Parts are recognised by the template's object name among direct children, so another child with
// that name would be counted as a part and shift the pairing with the values.
QList<QQuickItem *> Chart::parts() const
{
    QList<QQuickItem *> found;
    if (!prefab)
        return found;
    for (QQuickItem *child : childItems())
        if (child->objectName() == prefab->objectName())
            found.append(child);
    return found;
}

void Chart::MakeGraph()
{
    if (!prefab)
        return;
    // Every descendant named as the template goes at once, so that the new parts are the only
    // ones counted from now on.
    const QString name = prefab->objectName();
    // deleteLater() frees an item only later, so detaching it first is what keeps parts() from
    // finding it. A removed item's own children go with it and need no visit.
    const std::function<void(QQuickItem *)> removeNamed = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == name) {
                child->setParentItem(nullptr);
                child->deleteLater();
            } else {
                removeNamed(child);
            }
        }
    };
    removeNamed(this);
    for (qsizetype i = 0; i < chartValues.size(); ++i) {
        QQuickItem *part = prefab->instantiate(this);
        if (!part)
            return;
        part->setObjectName(name);
        engine::Widget(part).setColor(colorOf(i));
        // Runs before UpdateGraph(), so a subclass can record the template's position before a
        // redraw moves the part.
        madePart(part, i);
    }
    UpdateGraph();
}

} // namespace presentation
