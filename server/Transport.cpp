#include "Transport.h"

#include "ByteRange.h"
#include "Http.h"
#include "HttpService.h"

// Boost 1.74's awaitable uses std::exchange without including <utility>.
#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto awaitable = asio::use_awaitable;
using Parser = http::request_parser<http::string_body>;

// How reading a request ended: complete; the client left without a word (the connection
// simply ends); the client stayed silent too long or said goodbye (the connection is closed in
// good order, over TLS with our own close_notify); or a refusal to answer with this status
// before closing.
constexpr int complete = 0;
constexpr int silentEnd = -1;
constexpr int orderlyEnd = -2;

// How long a TLS goodbye may take: our close_notify out, the client's back.
constexpr auto goodbyeTimeout = std::chrono::seconds(1);

// Cancels what a socket waits for once a moment has passed, and leaves it open: the stream's own
// expiry would close it, and a TLS connection could then no longer say goodbye.
class Deadline {
public:
    explicit Deadline(const asio::any_io_executor &executor)
        : timer(executor)
    {
    }

    void arm(tcp::socket &socket, Clock::time_point until)
    {
        passed = std::make_shared<bool>(false);
        timer.expires_at(until);
        // Holds only a weak hold on the flag: a wait that ends after disarm() (or after the
        // connection went) touches nothing.
        timer.async_wait([&socket, flag = std::weak_ptr<bool>(passed)](beast::error_code error) {
            const std::shared_ptr<bool> armed = flag.lock();
            if (error || !armed)
                return;
            *armed = true;
            beast::error_code ignored;
            // A cancel stops only the read waiting now; one that a composed read starts after
            // it would wait with no expiry. With the receiving side shut every later read ends
            // at once, and the sending side stays open for the TLS goodbye.
            socket.shutdown(tcp::socket::shutdown_receive, ignored);
            socket.cancel(ignored);
        });
    }

    // True when the moment had passed.
    bool disarm()
    {
        const bool fired = passed && *passed;
        passed.reset();
        timer.cancel();
        return fired;
    }

private:
    asio::steady_timer timer;
    std::shared_ptr<bool> passed;
};

bool isParseError(const beast::error_code &error)
{
    return error.category() == make_error_code(http::error::bad_target).category();
}

struct Context {
    HttpService &service;
    const ServerLimits &limits;
    asio::thread_pool &workers;
};

template<class Stream> class Connection {
public:
    Connection(Stream stream, Context context)
        : stream(std::move(stream))
        , context(context)
    {
    }

    asio::awaitable<void> serve()
    {
        if constexpr (tls) {
            socket().expires_after(context.limits.readTimeout);
            beast::error_code error;
            co_await stream.async_handshake(asio::ssl::stream_base::server,
                                            asio::redirect_error(awaitable, error));
            if (error)
                co_return;
        }
        for (int served = 0; served < context.limits.keepAliveRequests; ++served) {
            Parser parser;
            parser.header_limit(std::uint32_t(context.limits.headerBytes));
            parser.body_limit(context.limits.bodyBytes);
            const int outcome = co_await readRequest(parser);
            if (outcome == silentEnd)
                co_return;
            if (outcome == orderlyEnd) {
                co_await goodbye();
                socket().close();
                co_return;
            }
            if (outcome != complete) {
                co_await write(errorAnswer(outcome), "", false, false);
                co_await lingeringClose();
                co_return;
            }
            const auto &message = parser.get();
            const bool keepAlive
                = message.keep_alive() && served + 1 < context.limits.keepAliveRequests;
            HttpRequest request;
            request.method = std::string(message.method_string());
            request.path = decodedPath(message.target());
            request.contentType = std::string(message[http::field::content_type]);
            request.body = std::move(parser.get().body());
            const HttpAnswer answer = co_await answerTo(request);
            const bool sent = co_await write(answer, message[http::field::range],
                                             message.method() == http::verb::head, keepAlive);
            if (!sent)
                co_return;
            if (!keepAlive) {
                // Nothing more sent by the client: a plain close loses nothing.
                if (buffer.size() == 0 && socket().socket().available() == 0) {
                    co_await goodbye();
                    beast::error_code ignored;
                    socket().socket().shutdown(tcp::socket::shutdown_send, ignored);
                    socket().close();
                } else {
                    co_await lingeringClose();
                }
                co_return;
            }
        }
    }

private:
    beast::tcp_stream &socket() { return beast::get_lowest_layer(stream); }

    // Reads one request within the limits; see complete and silentEnd.
    asio::awaitable<int> readRequest(Parser &parser)
    {
        const ServerLimits &limits = context.limits;
        const auto until = Clock::now() + limits.requestTimeout;
        bool continued = false;
        while (!parser.is_done()) {
            socket().expires_never();
            deadline.arm(socket().socket(), std::min(Clock::now() + limits.readTimeout, until));
            beast::error_code error;
            co_await http::async_read_some(stream, buffer, parser,
                                           asio::redirect_error(awaitable, error));
            if (deadline.disarm())
                co_return orderlyEnd; // silent for too long, or too slow
            if (error == http::error::header_limit)
                co_return 431;
            if (error == http::error::body_limit || error == http::error::buffer_overflow)
                co_return 413;
            if (error && error != http::error::end_of_stream && isParseError(error))
                co_return 400;
            // The client closed: over TLS, an end of stream is its close_notify, answered.
            if (error == http::error::end_of_stream && tls)
                co_return orderlyEnd;
            if (error) // gone
                co_return silentEnd;
            if (!parser.is_header_done() || continued)
                continue;
            continued = true;
            if (parser.get().target().size() > limits.targetBytes)
                co_return 414;
            if (beast::iequals(parser.get()[http::field::expect], "100-continue")) {
                static const std::string goOn = "HTTP/1.1 100 Continue\r\n\r\n";
                socket().expires_after(limits.writeTimeout);
                co_await asio::async_write(stream, asio::buffer(goOn),
                                           asio::redirect_error(awaitable, error));
                if (error)
                    co_return silentEnd;
            }
        }
        co_return complete;
    }

    // The service's answer; one that may wait for the disk is made on a worker thread, so
    // the network threads keep moving bytes meanwhile. A deferred answer is waited for here.
    asio::awaitable<HttpAnswer> answerTo(const HttpRequest &request)
    {
        // No co_await inside a conditional expression or on a lambda made in the expression:
        // g++ 12 destroys such temporaries twice.
        HttpService &service = context.service;
        const auto make = [&service, &request] {
            return guarded(request, [&] { return service.answer(request); });
        };
        HttpAnswer answer;
        if (service.mayBlock(request))
            answer = co_await onWorker(make);
        else
            answer = make();
        if (answer.deferred) {
            std::shared_ptr<DeferredAnswer> deferred = std::move(answer.deferred);
            answer = co_await awaitDeferred(request, std::move(deferred));
        }
        co_return answer;
    }

    // What make() gives, or a 500 (with a log line) when it throws.
    template<class Make>
    static std::invoke_result_t<Make> guarded(const HttpRequest &request, Make make)
    {
        try {
            return make();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "boravia-server: %s %s failed: %s\n", request.method.c_str(),
                         request.path.c_str(), e.what());
        } catch (...) {
            std::fprintf(stderr, "boravia-server: %s %s failed\n", request.method.c_str(),
                         request.path.c_str());
        }
        return internalError();
    }

    static HttpAnswer internalError()
    {
        HttpAnswer failed = errorAnswer(500);
        failed.text = "internal error\n";
        return failed;
    }

    // Runs make() on a worker thread.
    template<class Make> asio::awaitable<std::invoke_result_t<Make>> onWorker(Make make)
    {
        co_return co_await asio::co_spawn(
            context.workers,
            [&]() -> asio::awaitable<std::invoke_result_t<Make>> { co_return make(); }, awaitable);
    }

    // Holds a request whose answer comes later, with its socket only: until the service wakes
    // it (then asks again) or the hold is over (then asks a last time).
    asio::awaitable<HttpAnswer> awaitDeferred(const HttpRequest &request,
                                              std::shared_ptr<DeferredAnswer> deferred)
    {
        struct Wake {
            explicit Wake(const asio::any_io_executor &executor)
                : timer(executor)
            {
            }
            asio::steady_timer timer;
            std::atomic<bool> pending { false };
        };
        // Shared with the waker, which may outlive this request by a moment.
        auto wake = std::make_shared<Wake>(socket().get_executor());
        deferred->onWake([wake] {
            wake->pending = true;
            asio::post(wake->timer.get_executor(), [wake] { wake->timer.cancel(); });
        });
        const auto until = Clock::now() + deferred->hold();
        for (;;) {
            // A wake from here on is seen: as `pending` while asking, or as the cancelled wait,
            // since the cancel runs on this connection's strand only once the wait has begun.
            wake->pending = false;
            const bool last = Clock::now() >= until;
            const auto ask
                = [&] { return guarded(request, [&] { return deferred->answer(last); }); };
            std::optional<HttpAnswer> answer = co_await onWorker(ask);
            if (answer)
                co_return std::move(*answer);
            if (last)
                co_return internalError(); // the service owed an answer
            if (wake->pending)
                continue;
            wake->timer.expires_at(until);
            beast::error_code ignored; // cancelled by a wake, or the hold is over
            co_await wake->timer.async_wait(asio::redirect_error(awaitable, ignored));
        }
    }

    // Sends an answer (its headers only for HEAD; one byte range when asked for one); false
    // when the client stopped taking it.
    asio::awaitable<bool> write(const HttpAnswer &answer, std::string_view range, bool headOnly,
                                bool keepAlive)
    {
        std::string_view body = answer.body();
        int status = answer.status;
        std::string contentRange;
        std::string ownText;
        if (status == 200 && !range.empty()) {
            const RangeChoice choice = chooseRange(range, body.size());
            if (choice.verdict == RangeChoice::Part) {
                status = 206;
                contentRange = "bytes " + std::to_string(choice.first) + '-'
                    + std::to_string(choice.first + choice.length - 1) + '/'
                    + std::to_string(body.size());
                body = body.substr(choice.first, choice.length);
            } else if (choice.verdict == RangeChoice::Refused) {
                status = 416;
                contentRange = "bytes */" + std::to_string(body.size());
                ownText = "one byte range at most, within the " + std::to_string(body.size())
                    + " bytes of the answer\n";
                body = ownText;
            }
        }
        if (body.empty() && status >= 400) {
            ownText = errorAnswer(status).text;
            body = ownText;
        }
        http::response<http::span_body<const char>> response {
            http::int_to_status(unsigned(status)), 11
        };
        response.reason(reasonPhrase(status));
        response.set(http::field::content_type,
                     status == 416 || answer.contentType.empty() ? "text/plain; charset=utf-8"
                                                                 : answer.contentType);
        if (!answer.allow.empty())
            response.set(http::field::allow, answer.allow);
        if (!contentRange.empty())
            response.set(http::field::content_range, contentRange);
        response.keep_alive(keepAlive);
        response.content_length(body.size());
        if (!headOnly)
            response.body() = { body.data(), body.size() };

        http::response_serializer<http::span_body<const char>> serializer { response };
        if (headOnly)
            serializer.split(true);
        beast::error_code error;
        while (headOnly ? !serializer.is_header_done() : !serializer.is_done()) {
            socket().expires_after(context.limits.writeTimeout);
            if (headOnly)
                co_await http::async_write_header(stream, serializer,
                                                  asio::redirect_error(awaitable, error));
            else
                co_await http::async_write_some(stream, serializer,
                                                asio::redirect_error(awaitable, error));
            if (error)
                co_return false;
        }
        co_return true;
    }

    // Over TLS, the closing handshake: our close_notify, then the client's, within a bound, so
    // the client can tell the end of the connection from a cut. Nothing over plain HTTP.
    asio::awaitable<void> goodbye()
    {
        if constexpr (tls) {
            socket().expires_after(goodbyeTimeout);
            beast::error_code ignored; // a client that leaves without its own is no fault
            co_await stream.async_shutdown(asio::redirect_error(awaitable, ignored));
        }
    }

    // Ends the connection so that the client still reads the last answer: the sending side
    // is shut, and what the client is still sending is read and dropped for a little while
    // (closing with unread input would reset the connection and lose the answer).
    asio::awaitable<void> lingeringClose()
    {
        co_await goodbye();
        beast::error_code error;
        auto &tcpSocket = socket().socket();
        tcpSocket.shutdown(tcp::socket::shutdown_send, error);
        const auto until = Clock::now() + std::chrono::seconds(2);
        std::size_t dropped = 0;
        char sink[4096];
        while (!error && dropped < 256 * 1024 && Clock::now() < until) {
            socket().expires_at(until);
            dropped += co_await socket().async_read_some(asio::buffer(sink),
                                                         asio::redirect_error(awaitable, error));
        }
        socket().close();
    }

    static constexpr bool tls = !std::is_same_v<Stream, beast::tcp_stream>;

    Stream stream;
    Context context;
    beast::flat_buffer buffer { 256 * 1024 };
    Deadline deadline { socket().get_executor() };
};

template<class Stream> asio::awaitable<void> serveConnection(Stream stream, Context context)
{
    Connection<Stream> connection(std::move(stream), context);
    co_await connection.serve();
}

} // namespace

struct HttpTransport::State {
    HttpService &service;
    ServerLimits limits;
    asio::io_context io;
    asio::thread_pool workers;
    std::optional<asio::ssl::context> tls;
    tcp::acceptor acceptor { io };
    int boundPort = 0;

    State(HttpService &service, const TransportOptions &options)
        : service(service)
        , limits(options.limits)
        , workers(std::size_t(std::max(1, options.workerThreads)))
    {
    }

    asio::awaitable<void> acceptLoop()
    {
        const Context context { service, limits, workers };
        asio::steady_timer pause(io);
        bool warned = false;
        for (;;) {
            beast::error_code error;
            tcp::socket socket = co_await acceptor.async_accept(
                asio::make_strand(io), asio::redirect_error(awaitable, error));
            if (error == asio::error::operation_aborted || !acceptor.is_open())
                co_return;
            if (error) {
                // Out of file descriptors or the like: wait for connections to end.
                if (!warned)
                    std::fprintf(stderr, "boravia-server: cannot accept a connection: %s\n",
                                 error.message().c_str());
                warned = true;
                pause.expires_after(std::chrono::milliseconds(50));
                co_await pause.async_wait(asio::redirect_error(awaitable, error));
                continue;
            }
            warned = false;
            socket.set_option(tcp::no_delay(true), error);
            const auto executor = socket.get_executor();
            if (tls)
                asio::co_spawn(executor,
                               serveConnection(beast::ssl_stream<beast::tcp_stream>(
                                                   beast::tcp_stream(std::move(socket)), *tls),
                                               context),
                               asio::detached);
            else
                asio::co_spawn(executor,
                               serveConnection(beast::tcp_stream(std::move(socket)), context),
                               asio::detached);
        }
    }
};

HttpTransport::HttpTransport(HttpService &service, const TransportOptions &options)
    : state(std::make_unique<State>(service, options))
{
    if (!options.certFile.empty()) {
        try {
            auto &tls = state->tls.emplace(asio::ssl::context::tls_server);
            tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2
                            | asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1
                            | asio::ssl::context::no_tlsv1_1);
            tls.use_certificate_chain_file(options.certFile);
            tls.use_private_key_file(options.keyFile, asio::ssl::context::pem);
        } catch (const boost::system::system_error &) {
            throw std::runtime_error("cannot use the certificate " + options.certFile
                                     + " with the key " + options.keyFile);
        }
    }
    try {
        // A name such as "localhost" is looked up; its first address is taken.
        tcp::resolver resolver(state->io);
        const tcp::endpoint endpoint
            = resolver.resolve(options.host, std::to_string(options.port)).begin()->endpoint();
        auto &acceptor = state->acceptor;
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        // Many phones connecting at once: the largest backlog the system allows.
        acceptor.listen(asio::socket_base::max_listen_connections);
        state->boundPort = acceptor.local_endpoint().port();
    } catch (const boost::system::system_error &e) {
        throw std::runtime_error("cannot listen on " + options.host + ':'
                                 + std::to_string(options.port) + ": " + e.code().message());
    }
}

HttpTransport::~HttpTransport()
{
    stop();
    state->workers.join();
}

int HttpTransport::port() const
{
    return state->boundPort;
}

void HttpTransport::run()
{
    // A few threads move the bytes of every connection; each also waits for new ones, so
    // many phones connecting at once are taken in parallel.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
    for (unsigned i = 0; i < count; ++i)
        asio::co_spawn(state->io, state->acceptLoop(), asio::detached);
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < count; ++i)
        threads.emplace_back([this] { state->io.run(); });
    state->io.run();
    for (std::thread &t : threads)
        t.join();
}

void HttpTransport::stop()
{
    state->io.stop();
}
