#pragma once

#include <functional>
#include <utility>

namespace engine {

// Turns something on for the length of a scope and off again however the scope ends: by
// returning, by an exception, or, in a delayed step, by the step's end with its component. For
// flags that a step raises across its waits ("a download is running", keep the screen awake),
// which must never stay raised after the step has gone.
//
//     const ScopedSwitch busy(running);
//     const ScopedSwitch awake([this](bool on) { screen.keepAwake(on); });
//
// Whatever the switch touches must outlive the step, as everything else a step touches.
class ScopedSwitch {
public:
    explicit ScopedSwitch(bool &flag)
        : ScopedSwitch([&flag](bool on) { flag = on; })
    {
    }
    explicit ScopedSwitch(std::function<void(bool)> set)
        : turn(std::move(set))
    {
        turn(true);
    }
    ~ScopedSwitch() { turn(false); }
    ScopedSwitch(const ScopedSwitch &) = delete;
    ScopedSwitch &operator=(const ScopedSwitch &) = delete;

private:
    std::function<void(bool)> turn;
};

} // namespace engine
