#pragma once

#include "presentation/Chart.h"

namespace presentation {

// A bar chart with vertical bars: one bar per value, filled values[i] ÷ total from its foot,
// where the total is `totaleFisso` or, when that is 0, the sum of the values. Stacked
// (`impilato`), the bars make one column, each starting where the one below ended; otherwise
// they stand side by side, `spacing` layout pixels apart. Bar i shows its value in its label
// (the template's child 0) when numVisibile[i]. A total of 0 draws every bar empty.
//
// The template is a sprite with a linear fill from the foot holding a label as its child 0;
// where the template puts it is where a bar starts (a chart that clips keeps the room for the
// labels inside itself: a bar shorter than the chart, its label under it).
class PieIstoGraph : public presentation::Chart {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool impilato READ Impilato WRITE setImpilato NOTIFY shapeChanged)
    Q_PROPERTY(qreal totaleFisso READ TotaleFisso WRITE setTotaleFisso NOTIFY shapeChanged)
    Q_PROPERTY(QList<bool> numVisibile READ numVisibile WRITE setNumVisibile NOTIFY shapeChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY shapeChanged)

public:
    explicit PieIstoGraph(QQuickItem *parent = nullptr);

    bool Impilato() const { return stacked; }
    void setImpilato(bool value);
    qreal TotaleFisso() const { return fixedTotal; }
    void setTotaleFisso(qreal value);
    const QList<bool> &numVisibile() const { return numbers; }
    void setNumVisibile(const QList<bool> &value);
    // Shows or hides one value's number (no redraw).
    void setNumVisibile(qsizetype i, bool visible);
    qreal spacing() const { return gap; }
    void setSpacing(qreal value);

    void UpdateGraph() override;
    // Puts stacked bars back at the chart's start (the redraw places them from there anyway).
    Q_INVOKABLE void Reset();

Q_SIGNALS:
    void shapeChanged();

protected:
    // The horizontal twin lays its bars along x and leaves its labels' colour to the build.
    explicit PieIstoGraph(Qt::Orientation orientation, QQuickItem *parent);
    void madePart(QQuickItem *part, qsizetype i) override;

private:
    void writeNumber(QQuickItem *part, qsizetype i, bool paint) const;

    QPointF startOf(qsizetype i) const { return starts.value(i); }

    Qt::Orientation axis;
    QList<QPointF> starts; // where each bar starts, as made from the template
    bool stacked = false;
    qreal fixedTotal = 0;
    QList<bool> numbers;
    qreal gap = 20;
};

// The horizontal twin of PieIstoGraph: bars filled from the left, stacked into one row or laid
// one under the other, `spacing` apart; its labels take their colour when the chart is built.
class PieIstoGraphOriz : public presentation::PieIstoGraph {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PieIstoGraphOriz(QQuickItem *parent = nullptr);
};

} // namespace presentation
