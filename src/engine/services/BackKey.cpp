/*
 * Stamps a press with its frame; repeats while held change nothing.
 */
#include "engine/services/BackKey.h"

namespace engine {

void BackKey::press(std::uint64_t frame)
{
    if (!down)
        pressedFor = frame;
    down = true;
}

void BackKey::release()
{
    down = false;
}

} // namespace engine
