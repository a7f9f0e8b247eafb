#pragma once

#include "presentation/Chart.h"

namespace presentation {

// A pie chart: one wedge per value, wedge i filling values[i] ÷ their sum of the full turn and
// starting where wedge i − 1 ended (the first at the top, clockwise). Its template is a sprite
// with a radial fill from the top, clockwise, as large as the chart. A pie whose values are all
// 0 is drawn empty.
//
//     PieGraph {
//         values: [30, 10, 5, 5, 50]
//         wedgeColors: ["#f2a31b", "#8cc63f", "#1f9d55", "#d9412b", "#e3e7ee"]
//         wedgeprefab: Template { objectName: "Spicchio"
//             Sprite { width: parent.width; height: parent.height; shape: Sprite.Ellipse
//                      fillMethod: Sprite.Radial } }
//     }
class PieGraph : public presentation::Chart {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PieGraph(QQuickItem *parent = nullptr);

    void UpdateGraph() override;
};

} // namespace presentation
