#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class HttpService;

// What a request may cost the server. The wait for a request (on a new or a kept-alive
// connection, the TLS handshake included) and its whole header take at most readTimeout; the
// whole request, header and body, at most requestTimeout from the moment the connection was
// ready for it, with no silence in the body longer than readTimeout. An answer may stall for
// writeTimeout at most. Past any of these the connection is closed, over TLS after our
// close_notify (a second at most for the client's). A waiting connection holds no thread, only
// its socket.
struct ServerLimits {
    std::size_t headerBytes = 16 * 1024; // the request line and every header field
    std::size_t targetBytes = 8 * 1024;
    std::size_t bodyBytes = 64 * 1024;
    std::chrono::seconds requestTimeout { 10 };
    std::chrono::seconds readTimeout { 5 };
    std::chrono::seconds writeTimeout { 10 };
    int keepAliveRequests = 1000;
};

struct TransportOptions {
    std::string host;
    int port = 0; // 0: any free port
    std::string certFile; // both empty: plain HTTP
    std::string keyFile;
    ServerLimits limits;
    int workerThreads = 8; // for answers that may wait for the disk
};

// HTTP/1.1 (over TLS unless no certificate is given) on an event loop of a few threads:
// thousands of slow or idle connections cost sockets, not threads.
class HttpTransport {
public:
    // Binds the port; throws std::runtime_error with a message for the user when the
    // certificate cannot be used or the address cannot be bound.
    HttpTransport(HttpService &service, const TransportOptions &options);
    ~HttpTransport();

    int port() const;

    // Serves until stop().
    void run();

    // From any thread.
    void stop();

private:
    struct State;
    std::unique_ptr<State> state;
};
