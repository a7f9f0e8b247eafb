/*
 * Sets the scene camera's orthographic size from its aspect ratio. On completion the component
 * takes the engine's camera, if there is an engine, in place of one given through setCamera(), and
 * then applies the size once.
 */
#include "presentation/AdattaCameraSuDispositivo.h"

#include "engine/scene/Engine.h"

namespace presentation {

AdattaCameraSuDispositivo::AdattaCameraSuDispositivo(QObject *parent)
    : QObject(parent)
{
}

double AdattaCameraSuDispositivo::orthographicSizeFor(double a)
{
    // The first matching row wins; the bounds are compared in double precision.
    if (a == 0.5625)
        return 1.0;
    if (a >= 0.6 && a <= 0.625)
        return 1.0;
    // A 2:3 screen (0.6667) falls in this row.
    if (a >= 0.66 && a < 0.67)
        return 1.025;
    // Narrower than about 9:16, the size grows as the width shrinks: 9:18 is 0.5, giving 0.5625 /
    // 0.5 = 1.125.
    if (a < 0.5605574)
        return 0.5625 / a;
    return 1.0;
}

void AdattaCameraSuDispositivo::componentComplete()
{
    if (engine::Engine *runtime = engine::Engine::of(this))
        target = &runtime->camera();
    Adatta();
}

void AdattaCameraSuDispositivo::Adatta()
{
    if (!target)
        return;
    target->setOrthographicSize(1.0);
    target->setOrthographicSize(orthographicSizeFor(target->aspect()));
}

} // namespace presentation
