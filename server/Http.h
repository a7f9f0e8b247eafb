#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A request as the service sees it, whatever library carried it: the method, the path with its
// %-escapes decoded and without the query, the media type and the whole body.
struct HttpRequest {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
};

struct HttpAnswer;

// An answer that is not there yet when the request comes (a long poll). The transport holds the
// request, which then costs its socket and no thread, and asks for the answer again each time it
// is woken, and a last time when the hold is over.
class DeferredAnswer {
public:
    virtual ~DeferredAnswer() = default;
    // How long the request may be held.
    virtual std::chrono::milliseconds hold() const = 0;
    // Takes the function that wakes the held request, before the first answer() call. It may be
    // called from any thread, any number of times, until this object is destroyed.
    virtual void onWake(std::function<void()> wake) = 0;
    // The answer if there is one now; when `last` (the hold is over) there must be one. May
    // wait for the disk: the transport asks away from the threads that move bytes.
    virtual std::optional<HttpAnswer> answer(bool last) = 0;
};

// An answer. Its body is either its own text or bytes that live as long as the server (a
// download body, a picture), sent from where they are; or, when `deferred` is set, it comes
// later from there.
struct HttpAnswer {
    int status = 200;
    std::string contentType;
    std::string allow; // the Allow header of a 405, empty otherwise
    std::string text;
    const std::string *shared = nullptr;
    std::shared_ptr<DeferredAnswer> deferred;

    std::string_view body() const { return shared ? std::string_view(*shared) : text; }
};

// The status line's reason phrase.
const char *reasonPhrase(int status);

// The answer to a request refused before it reached the service: "413 Payload Too Large".
HttpAnswer errorAnswer(int status);

// The path of a request target: the part before "?" with its %-escapes decoded ("+" stays);
// an escape that is not two hex digits stays as it is.
std::string decodedPath(std::string_view target);
