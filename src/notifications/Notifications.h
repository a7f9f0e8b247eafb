#pragma once

namespace core {
struct Config;
}
namespace engine {
class Engine;
}

namespace notifications {

// Makes the run's MyPushMessages (over the channel the configuration names) and
// MyLocalNotifications (over the desktop's notification service) and starts both.
void startNotifications(engine::Engine &engine, const core::Config &config);

} // namespace notifications
