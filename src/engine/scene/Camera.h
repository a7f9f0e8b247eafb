#pragma once

#include <QObject>
#include <QSizeF>

namespace engine {

// The screen's orthographic camera. Layouts are made for a 9:16 portrait screen of 405 × 720
// layout pixels; the orthographic size is half the visible height in world units (1 shows the
// 720 pixels). The aspect ratio is the window's.
class Camera : public QObject {
    Q_OBJECT

public:
    static constexpr double designHeight = 720.0;
    static constexpr double designAspect = 9.0 / 16.0;

    double orthographicSize() const { return size; }
    void setOrthographicSize(double size);
    // width / height of the window (9:16 when there is none).
    double aspect() const { return ratio; }
    void setAspect(double aspect);
    // The visible area in layout pixels.
    QSizeF visibleSize() const;

Q_SIGNALS:
    void changed();

private:
    double size = 1.0;
    double ratio = designAspect;
};

} // namespace engine
