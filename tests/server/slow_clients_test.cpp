// Clients that trickle or say nothing cannot hold the server: each is cut off by the request's
// deadline, and a well-behaved client is answered meanwhile.
#include "ServerProcess.h"
#include "SlowClients.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Short limits so that the test is quick: 2 s for the wait and the header, 4 s in all.
const QStringList quickLimits { QStringLiteral("--request-timeout"), QStringLiteral("4") };
constexpr double requestTimeout = 4;
constexpr int readTimeout = 2;

double largest(const std::vector<double> &values)
{
    return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

} // namespace

TEST(SlowClients, HundredsOfSlowAndSilentClientsDoNotDelayOthers)
{
    ASSERT_GE(slowclients::raiseFileLimit(), 2100u) << "1,000 connections and the test's own";
    QTemporaryDir data;
    ServerProcess server(data.path(), fixture::contentDir(), std::nullopt, readTimeout,
                         quickLimits);

    // given 500 clients trickling a header a byte a second and 500 that say nothing
    slowclients::SlowClients hostile(server.port(), 500, 500);
    ASSERT_EQ(hostile.connectFailures(), 0);

    // then a normal client keeps being answered within 1 s while they are connected
    std::vector<double> answered;
    int failed = 0;
    const auto until = slowclients::Clock::now() + std::chrono::seconds(6);
    while (slowclients::Clock::now() < until) {
        if (const auto seconds = slowclients::timedGet(server.port(), "/probe.html", 1.0))
            answered.push_back(*seconds);
        else
            ++failed;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(failed, 0) << "requests not answered within 1 s";
    EXPECT_GE(answered.size(), 30u);
    EXPECT_LT(largest(answered), 1.0);

    // and every hostile client was cut off by the deadline, however it trickled
    EXPECT_EQ(hostile.open(slowclients::SlowClients::Slow), 0);
    EXPECT_EQ(hostile.open(slowclients::SlowClients::Silent), 0);
    EXPECT_LE(largest(hostile.closedAfter(slowclients::SlowClients::Slow)), requestTimeout + 1);
    EXPECT_LE(largest(hostile.closedAfter(slowclients::SlowClients::Silent)), requestTimeout + 1);
    EXPECT_GT(hostile.trickled(), 500 * 2) << "the slow ones did trickle";
    EXPECT_TRUE(server.running());
}

TEST(SlowClients, ATricklingBodyIsCutOffAtTheRequestDeadline)
{
    QTemporaryDir data;
    ServerProcess server(data.path(), fixture::contentDir(), std::nullopt, readTimeout,
                         quickLimits);

    // given a report whose body comes a byte every half second: never silent for long
    const int fd = slowclients::connectLoopback(server.port(), true);
    ASSERT_GE(fd, 0);
    const std::string head = "POST /APP_BORAVIA/invio-errore-Boravia741.php HTTP/1.1\r\n"
                             "Host: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: 1000\r\n\r\nmessaggio_da_passare=";
    ASSERT_EQ(::send(fd, head.data(), head.size(), MSG_NOSIGNAL), ssize_t(head.size()));
    const auto start = slowclients::Clock::now();
    std::string answer;
    double closedAfter = -1;
    while (closedAfter < 0
           && slowclients::Clock::now() - start < std::chrono::seconds(int(requestTimeout) * 3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        char buffer[512];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0)
            answer.append(buffer, size_t(got));
        if (got == 0 || (got < 0 && errno != EAGAIN) || ::send(fd, "a", 1, MSG_NOSIGNAL) != 1)
            closedAfter = std::chrono::duration<double>(slowclients::Clock::now() - start).count();
    }
    ::close(fd);

    // then the server closed it at the deadline, with nothing stored
    EXPECT_GE(closedAfter, requestTimeout - readTimeout - 0.5);
    EXPECT_LE(closedAfter, requestTimeout + 1);
    EXPECT_EQ(answer.find("OK"), std::string::npos) << answer;
    const auto listed = fixture::admin(data.path(), { QStringLiteral("reports") });
    EXPECT_EQ(listed.out.count(QLatin1Char('\n')), 1)
        << "only the heading: " << listed.out.toStdString();
}
