#pragma once

// Hostile clients for the server on loopback: some trickle a request header one byte a second
// and never finish it, some connect and say nothing. A thread of its own keeps them going and
// notes when the server closes each one; timedGet() measures a well-behaved client meanwhile.
// Used by the slow-client test and its benchmark.

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace slowclients {

using Clock = std::chrono::steady_clock;

// Raises the limit of file descriptors to `wanted` where the system allows (a privileged
// process may raise its hard limit too); returns the limit now in force.
inline rlim_t raiseFileLimit(rlim_t wanted = 65536)
{
    rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    if (limit.rlim_cur < wanted) {
        rlimit raised { wanted, std::max(wanted, limit.rlim_max) };
        if (setrlimit(RLIMIT_NOFILE, &raised) != 0) {
            limit.rlim_cur = std::min(wanted, limit.rlim_max);
            setrlimit(RLIMIT_NOFILE, &limit);
        }
    }
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

inline int connectLoopback(int port, bool blocking)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
    if (fd < 0)
        return -1;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One GET over a fresh connection, read to the end of the answer; the seconds it took, or
// nothing when it failed or took longer than the limit.
inline std::optional<double> timedGet(int port, const std::string &path, double limitSeconds)
{
    const auto start = Clock::now();
    const int fd = connectLoopback(port, true);
    if (fd < 0)
        return std::nullopt;
    const auto left = [&] {
        return limitSeconds - std::chrono::duration<double>(Clock::now() - start).count();
    };
    const std::string request
        = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    bool ok = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size());
    std::string answer;
    while (ok) {
        pollfd p { fd, POLLIN, 0 };
        const double remaining = left();
        if (remaining <= 0 || ::poll(&p, 1, int(remaining * 1000) + 1) <= 0) {
            ok = false;
            break;
        }
        char buffer[4096];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        answer.append(buffer, size_t(got));
    }
    ::close(fd);
    if (!ok || answer.rfind("HTTP/1.1 200", 0) != 0 || left() < 0)
        return std::nullopt;
    return limitSeconds - left();
}

class SlowClients {
public:
    enum Kind { Slow, Silent };

    // Connects `slow` trickling and `silent` quiet clients to the port; they start at once.
    SlowClients(int port, int slow, int silent)
    {
        start = Clock::now();
        for (int i = 0; i < slow + silent; ++i) {
            const int fd = connectLoopback(port, false);
            if (fd >= 0)
                clients.push_back({ fd, i < slow ? Slow : Silent });
            else
                ++failedConnections;
        }
        worker = std::thread([this] { run(); });
    }

    ~SlowClients()
    {
        stopping = true;
        worker.join();
        for (const Client &c : clients)
            if (c.fd >= 0)
                ::close(c.fd);
    }

    SlowClients(const SlowClients &) = delete;
    SlowClients &operator=(const SlowClients &) = delete;

    int connectFailures() const { return failedConnections; }

    // Clients of a kind that the server has not closed yet.
    int open(Kind kind) const
    {
        std::lock_guard lock(mutex);
        return int(std::count_if(clients.begin(), clients.end(), [kind](const Client &c) {
            return c.kind == kind && c.closedAfter < 0;
        }));
    }

    // Seconds from the start until the server closed each client of a kind that it closed.
    std::vector<double> closedAfter(Kind kind) const
    {
        std::lock_guard lock(mutex);
        std::vector<double> seconds;
        for (const Client &c : clients)
            if (c.kind == kind && c.closedAfter >= 0)
                seconds.push_back(c.closedAfter);
        return seconds;
    }

    // Bytes the slow clients have sent in all.
    long long trickled() const { return sentBytes; }

private:
    struct Client {
        int fd;
        Kind kind;
        double closedAfter = -1;
        size_t sent = 0;
    };

    void run()
    {
        // A header that never ends: one byte a second after the request line.
        const std::string head = "GET /probe.html HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Trickle: ";
        auto nextTick = Clock::now();
        while (!stopping) {
            std::vector<pollfd> polled;
            std::vector<size_t> which;
            {
                std::lock_guard lock(mutex);
                for (size_t i = 0; i < clients.size(); ++i)
                    if (clients[i].closedAfter < 0) {
                        polled.push_back({ clients[i].fd, POLLIN, 0 });
                        which.push_back(i);
                    }
            }
            ::poll(polled.data(), polled.size(), 100);
            const double now = std::chrono::duration<double>(Clock::now() - start).count();
            const bool tick = Clock::now() >= nextTick;
            if (tick)
                nextTick += std::chrono::seconds(1);
            std::lock_guard lock(mutex);
            for (size_t k = 0; k < polled.size(); ++k) {
                Client &c = clients[which[k]];
                if (polled[k].revents & (POLLIN | POLLHUP | POLLERR)) {
                    char buffer[512];
                    const ssize_t got = ::recv(c.fd, buffer, sizeof buffer, MSG_DONTWAIT);
                    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                        c.closedAfter = now;
                        continue;
                    }
                }
                if (c.kind != Slow || !tick)
                    continue;
                // The first tick sends the request line, each later one a single byte.
                const std::string piece = c.sent == 0 ? head : std::string(1, 'x');
                const ssize_t put
                    = ::send(c.fd, piece.data(), piece.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (put > 0) {
                    c.sent += size_t(put);
                    sentBytes += put;
                } else if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK
                           && errno != ENOTCONN) {
                    c.closedAfter = now;
                }
            }
        }
    }

    Clock::time_point start;
    mutable std::mutex mutex;
    std::vector<Client> clients;
    int failedConnections = 0;
    std::atomic<long long> sentBytes { 0 };
    std::atomic<bool> stopping { false };
    std::thread worker;
};

} // namespace slowclients
