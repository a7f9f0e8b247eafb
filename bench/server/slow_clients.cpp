// How a well-behaved client fares while hundreds of slow and silent ones hold connections to
// the server: its answer times, and when the server closes the hostile clients.
// Usage: bench_server_slow_clients PORT [SLOW SILENT SECONDS]
#include "SlowClients.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Holds the slow and silent connections open while one ordinary request at a time is timed against
// the same port, then prints when the held connections were closed and how the ordinary requests
// fared. Times of answered requests are gathered in milliseconds and failures are only counted, so
// the final figures describe answered requests alone.
double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    // Picks a measured value without interpolating: four values at q 0.5 give index 2, the third
    // smallest. The min keeps q = 1 inside the list.
    return values[std::min(values.size() - 1, size_t(q * double(values.size())))];
}

void printCutOff(const char *name, const slowclients::SlowClients &clients,
                 slowclients::SlowClients::Kind kind)
{
    const auto closed = clients.closedAfter(kind);
    std::printf("%-7s closed %4zu, still open %4d; closed after median %.2f s, max %.2f s\n", name,
                closed.size(), clients.open(kind), quantile(closed, 0.5),
                closed.empty() ? -1.0 : *std::max_element(closed.begin(), closed.end()));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PORT [SLOW SILENT SECONDS]\n", argv[0]);
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int slow = argc > 2 ? std::atoi(argv[2]) : 500;
    const int silent = argc > 3 ? std::atoi(argv[3]) : 500;
    const int seconds = argc > 4 ? std::atoi(argv[4]) : 20;
    // The limit is raised while this line's arguments are evaluated, so before the clients below
    // need their descriptors.
    std::printf("file limit %llu; %d slow-header and %d silent clients for %d s\n",
                static_cast<unsigned long long>(slowclients::raiseFileLimit()), slow, silent,
                seconds);

    std::vector<double> times;
    int failed = 0;
    {
        // The clients live until this block ends, so their figures must be printed inside it.
        slowclients::SlowClients hostile(port, slow, silent);
        const auto end = slowclients::Clock::now() + std::chrono::seconds(seconds);
        // The deadline is checked only between requests, so the last one can run past it.
        while (slowclients::Clock::now() < end) {
            const auto taken = slowclients::timedGet(port, "/probe.html", 5.0);
            if (taken)
                times.push_back(*taken * 1000);
            else
                ++failed;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        std::printf("connect failures %d\n", hostile.connectFailures());
        printCutOff("slow", hostile, slowclients::SlowClients::Slow);
        printCutOff("silent", hostile, slowclients::SlowClients::Silent);
    }
    // With 100 answers or fewer, p99 picks the last index and equals the maximum; the default 20 s
    // with 200 ms pauses gives about that many at most.
    std::printf("normal client: %zu answered, %d failed or over 5 s; median %.1f ms, p99 %.1f ms, "
                "max %.1f ms\n",
                times.size(), failed, quantile(times, 0.5), quantile(times, 0.99),
                times.empty() ? -1.0 : *std::max_element(times.begin(), times.end()));
    return 0;
}
