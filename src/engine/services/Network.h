#pragma once

#include "engine/loop/Waits.h"
#include "engine/services/Body.h"
#include "engine/services/RequestLimits.h"
#include "wire/Form.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <memory>

namespace engine {

// One HTTP request in flight. A delayed step waits for it with `co_await request;` (checked once
// per frame); afterwards error() is "" on success, or the error text (requestErrors' texts when
// it went past its limits).
class Request {
public:
    struct State {
        bool done = false;
        QString error;
        int status = 0;
        Body body;
        double progress = 0;
    };

    Request() = default;
    explicit Request(std::shared_ptr<State> state)
        : state(std::move(state))
    {
    }

    bool isDone() const { return !state || state->done; }
    QString error() const { return state ? state->error : QStringLiteral("No request"); }
    bool failed() const { return !error().isEmpty(); }
    int statusCode() const { return state ? state->status : 0; }
    // The download progress, 0 to 1.
    double progress() const { return state ? state->progress : 0; }
    // The whole body in memory; a large one is better read a piece at a time from body().
    QByteArray bytes() const { return state ? state->body.all() : QByteArray(); }
    Body body() const { return state ? state->body : Body(); }
    QString text() const { return QString::fromUtf8(bytes()); }

    auto operator co_await() const
    {
        // Made here, outside the awaiting step, so the capture is safe (see waitUntil).
        return detail::waitUntil([s = state] { return !s || s->done; });
    }

private:
    std::shared_ptr<State> state;
};

// The answer of the blocking GET.
struct BlockingReply {
    int status = 0; // 0 when no answer came
    QString error;
    QByteArray body;
};

// HTTP for the screens: asynchronous GET and form POST, each within its limits, and the one
// blocking GET (the connectivity probe) that must give up within a few seconds.
class Network {
public:
    virtual ~Network() = default;
    virtual Request get(const QUrl &url, const RequestLimits &limits) = 0;
    virtual Request postForm(const QUrl &url, const wire::FormFields &fields,
                             const RequestLimits &limits)
        = 0;
    // Blocks the caller at most `timeoutMs`, without running the caller's event loop; the
    // answer may weigh at most a page's.
    virtual BlockingReply blockingGet(const QUrl &url, int timeoutMs = 3000) = 0;
};

} // namespace engine
