#pragma once

#include "engine/ui/Node.h"
#include "engine/ui/Template.h"

#include <QColor>
#include <QList>
#include <QPointer>

namespace presentation {

// What the three charts share: one part (a pie wedge or a bar) per value, made from the
// template `wedgeprefab` as children of the chart and named as it, coloured wedgeColors[i].
// The chart knows nothing of what the numbers mean: its owner writes the values and calls
// UpdateGraph() to redraw; the number of values stays what it was when the chart was built.
// It is built when it starts (MakeGraph), and again whenever MakeGraph is called.
class Chart : public engine::ui::Node {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(
        QList<QColor> wedgeColors READ wedgeColors WRITE setWedgeColors NOTIFY wedgeColorsChanged)
    Q_PROPERTY(engine::ui::Template *wedgeprefab READ wedgeprefab WRITE setWedgeprefab NOTIFY
                   wedgeprefabChanged)

public:
    explicit Chart(QQuickItem *parent = nullptr);

    const QList<qreal> &values() const { return chartValues; }
    void setValues(const QList<qreal> &values);
    // Changes one value (no redraw); an index outside the values is ignored.
    void setValue(qsizetype i, qreal value);
    const QList<QColor> &wedgeColors() const { return colors; }
    void setWedgeColors(const QList<QColor> &value);
    engine::ui::Template *wedgeprefab() const { return prefab; }
    void setWedgeprefab(engine::ui::Template *value);

    // Builds the parts from the current fields, then draws them.
    Q_INVOKABLE void MakeGraph();
    // Redraws the parts from the current values.
    Q_INVOKABLE virtual void UpdateGraph() = 0;

    // The parts, in the order of the values.
    QList<QQuickItem *> parts() const;

Q_SIGNALS:
    void valuesChanged();
    void wedgeColorsChanged();
    void wedgeprefabChanged();

protected:
    void componentComplete() override;
    // A new part has been made for value i (its colour is set already).
    virtual void madePart(QQuickItem *, qsizetype) { }
    QColor colorOf(qsizetype i) const { return colors.value(i, Qt::gray); }

private:
    QList<qreal> chartValues;
    QList<QColor> colors;
    QPointer<engine::ui::Template> prefab;
};

} // namespace presentation
