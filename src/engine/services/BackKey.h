#pragma once

#include <cstdint>

namespace engine {

// The phone's back key; on the desktop, Escape. Screens read it in their per-frame step.
class BackKey {
public:
    void press(std::uint64_t frame);
    void release();
    // Held down now.
    bool isDown() const { return down; }
    // Went down in the given frame (or between it and the previous one).
    bool wentDown(std::uint64_t frame) const { return down && pressedFor == frame; }

private:
    bool down = false;
    std::uint64_t pressedFor = 0;
};

} // namespace engine
