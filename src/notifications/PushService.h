#pragma once

#include "wire/Push.h"

#include <QList>
#include <QString>
#include <functional>

namespace notifications {

// The push-messaging service as MyPushMessages uses it: the check of its prerequisites, the
// token and message events, the permission request. Every callback comes on the main thread.
class PushService {
public:
    struct Status {
        bool met = false;
        QString text; // for the log
    };
    // How an asynchronous operation of the service ended.
    struct Completion {
        enum class State { Completed, Canceled, Faulted };
        State state = State::Completed;
        struct Error {
            int code = 0;
            QString text;
        };
        QList<Error> errors;
    };
    using TokenHandler = std::function<void(const QString &token)>;
    using MessageHandler = std::function<void(const wire::PushMessage &message)>;

    virtual ~PushService() = default;

    // Checks (and, where it can, fixes) what the service needs; `done` comes later.
    virtual void checkPrerequisites(std::function<void(const Status &)> done) = 0;
    // Delivers the token, then every message as it arrives, until stopListening().
    virtual void listen(TokenHandler onToken, MessageHandler onMessage) = 0;
    virtual void stopListening() = 0;
    // Asks the user's permission to show notifications; `done` comes later.
    virtual void requestPermission(std::function<void(const Completion &)> done) = 0;
    // The message with this number was handed to the screen (shown, or dropped by its own
    // rules): it is not delivered again, not even after a restart.
    virtual void handled(qint64 id) = 0;
};

} // namespace notifications
