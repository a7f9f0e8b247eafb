/*
 * Builds the run's two notification objects and starts them. The push channel takes its address,
 * wait time and certificate file from the configuration, and each object is handed its backend in
 * a unique_ptr. Both objects are created before either one starts, and the local one starts first.
 */
#include "notifications/Notifications.h"

#include "core/Config.h"
#include "notifications/Activities.h"
#include "notifications/BuildNumber.h"
#include "notifications/DesktopNotifications.h"
#include "notifications/LongPollPush.h"
#include "notifications/MyLocalNotifications.h"
#include "notifications/MyPushMessages.h"

namespace notifications {

void startNotifications(engine::Engine &engine, const core::Config &config)
{
    PushChannelSettings channel;
    channel.url = QUrl(config.PushUrl);
    channel.waitSeconds = config.PushTimeout;
    channel.caFile = config.CaFile;
    MyPushMessages *push
        = MyPushMessages::create(engine, std::make_unique<LongPollPush>(channel), buildNumber());
    MyLocalNotifications *local = MyLocalNotifications::create(
        engine, std::make_unique<DesktopNotifications>(), std::make_unique<NoActivities>());
    local->Start();
    push->Start();
}

} // namespace notifications
