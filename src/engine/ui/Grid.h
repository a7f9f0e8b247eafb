#pragma once

#include "engine/ui/Node.h"

namespace engine::ui {

// Lays its children out in rows from the top, in order, when told to (reposition) and once when
// it is built: in cells of a fixed size, or, with cellHeight 0, one under the other at their own
// heights (a table). Inactive children take no room. The grid's height follows its content.
class Grid : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY layoutChanged)
    Q_PROPERTY(qreal cellWidth READ cellWidth WRITE setCellWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal cellHeight READ cellHeight WRITE setCellHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY layoutChanged)

public:
    explicit Grid(QQuickItem *parent = nullptr);

    int columns() const { return perLine; }
    void setColumns(int value);
    qreal cellWidth() const { return cellW; }
    void setCellWidth(qreal value);
    qreal cellHeight() const { return cellH; }
    void setCellHeight(qreal value);
    qreal spacing() const { return gap; }
    void setSpacing(qreal value);
    qreal contentHeight() const { return content; }

    Q_INVOKABLE void reposition();

Q_SIGNALS:
    void layoutChanged();

protected:
    void componentComplete() override;

private:
    int perLine = 1;
    qreal cellW = 0;
    qreal cellH = 0;
    qreal gap = 0;
    qreal content = 0;
};

} // namespace engine::ui
