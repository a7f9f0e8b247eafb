/*
 * Turns orthographic size and window aspect into the visible layout area.
 */
#include "engine/scene/Camera.h"

namespace engine {

void Camera::setOrthographicSize(double value)
{
    if (value <= 0 || value == size)
        return;
    size = value;
    Q_EMIT changed();
}

void Camera::setAspect(double value)
{
    // Engine::fitStage calls this and also listens to changed(); the equality test ends that loop.
    if (value <= 0 || value == ratio)
        return;
    ratio = value;
    Q_EMIT changed();
}

QSizeF Camera::visibleSize() const
{
    const double height = designHeight * size;
    return { height * ratio, height };
}

} // namespace engine
