// The server's limits on what one request may cost: its header, its byte ranges, its form.
#include "ServerProcess.h"
#include "SlowClients.h"
#include "wire/Form.h"

#include <QFile>
#include <gtest/gtest.h>
#include <poll.h>

namespace {

// Pushes a running server to its limits and checks both sides of each: what is still accepted and
// what is refused, with which status. The header test writes to a raw socket because it must send
// a request that never ends; the others use the HTTP client. Form tests also read the stored
// reports back through fixture::admin, so a refusal has to leave nothing behind and an accepted
// message has to come back whole. Each test has a server and data folder of its own, which is what
// makes the exact report counts valid.
const std::string errorPath = "/APP_BORAVIA/invio-errore-Boravia741.php";
const std::string contactPath = "/APP_BORAVIA/invio-messaggio-boravia-zelto741.php";
const std::string picturePath = "/APP_BORAVIA/img/123.png";
const char *const formType = "application/x-www-form-urlencoded";

std::string message(const QString &text)
{
    return wire::encodeForm({ { QStringLiteral("messaggio_da_passare"), text },
                              { QStringLiteral("email_da_passare"), QStringLiteral("a@b.it") } })
        .toStdString();
}

// Drops the heading line, then takes everything from the seventh tab-separated column on, so a tab
// inside a message would not cut it short.
QStringList storedMessages(const QString &dataDir)
{
    const auto listed = fixture::admin(dataDir, { QStringLiteral("reports") });
    QStringList messages;
    for (const QString &line : listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1))
        messages.append(line.section(QLatin1Char('\t'), 6));
    return messages;
}

class Limits : public ::testing::Test {
protected:
    // The server is built from this folder's path and the client from the server, so the three
    // must stay in this order.
    QTemporaryDir data;
    ServerProcess server { data.path() };
    std::unique_ptr<httplib::Client> http = server.client();
};

} // namespace

TEST_F(Limits, AnEndlessHeaderIsCutOffEarly)
{
    // given a client that streams 8 KB header lines and would go on for 3.2 MB, waiting a
    // little after each line for the server to answer
    const int fd = slowclients::connectLoopback(server.port(), true);
    ASSERT_GE(fd, 0);
    // A valid start, but the empty line that ends a header is never sent, so the server can't
    // treat the request as complete.
    const std::string start = "GET /probe.html HTTP/1.1\r\nHost: x\r\n";
    // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE and
    // end the test program.
    ASSERT_EQ(::send(fd, start.data(), start.size(), MSG_NOSIGNAL), ssize_t(start.size()));
    // 14 bytes of name, 8,192 of filling and 2 of line end: 8,208 bytes a line, or about 3.2 MB
    // for 400 lines.
    const std::string line = "X-Riempitivo: " + std::string(8 * 1024, 'x') + "\r\n";
    size_t sent = 0;
    std::string answer;
    for (int i = 0; i < 400 && answer.empty(); ++i) {
        const ssize_t put = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
        // A failed send means that the connection is gone, and the checks below then judge
        // whatever answer was read before.
        if (put <= 0)
            break;
        sent += size_t(put);
        pollfd p { fd, POLLIN, 0 };
        char buffer[4096];
        // Waits up to 50 ms for an answer after each line. Reading this early matters, because
        // sending on to a closed connection can cause a reset that discards an answer not yet
        // read.
        while (::poll(&p, 1, 50) > 0 && (p.revents & POLLIN)) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            answer.append(buffer, size_t(got));
        }
    }
    ::close(fd);

    // then the server refused it after a few lines, long before the client was done
    EXPECT_EQ(answer.rfind("HTTP/1.1 431", 0), 0u) << answer.substr(0, 80);
    // Four lines are 32,832 bytes, a small part of what the client was ready to send.
    EXPECT_LE(sent, size_t(4 * line.size())) << "bytes sent before the refusal";
    EXPECT_EQ(http->Get("/probe.html")->status, 200);
}

TEST_F(Limits, OneByteRangeAtMost)
{
    QFile file(fixture::contentDir() + QStringLiteral("/img/123.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string png = file.readAll().toStdString();
    // The cases name bytes up to number 20, which exist only in a picture longer than 20 bytes.
    ASSERT_GT(png.size(), 20u);
    const std::string size = std::to_string(png.size());
    // 2,601 ranges, each asking for the whole picture, in a header value of only 8 + 2,600 × 3 =
    // 7,808 bytes.
    std::string manyRanges = "bytes=0-";
    for (int i = 0; i < 2600; ++i)
        manyRanges += ",0-";

    // Both ends of a range are inclusive. For a picture of 100 bytes, "-5" gives bytes 95-99/100,
    // an end beyond the picture is cut to 99, and a start of 100 is already one past the last
    // byte, hence 416. A reversed range or an unknown unit is ignored and the whole picture sent.
    const struct {
        std::string range;
        int status;
        std::string body; // expected body of a 200 or 206
        std::string contentRange;
    } cases[] = {
        { "bytes=0-9", 206, png.substr(0, 10), "bytes 0-9/" + size },
        { "bytes=10-", 206, png.substr(10),
          "bytes 10-" + std::to_string(png.size() - 1) + '/' + size },
        { "bytes=-5", 206, png.substr(png.size() - 5),
          "bytes " + std::to_string(png.size() - 5) + '-' + std::to_string(png.size() - 1) + '/'
              + size },
        { "bytes=0-99999999", 206, png, "bytes 0-" + std::to_string(png.size() - 1) + '/' + size },
        { "bytes=0-1,2-3", 416, "", "bytes */" + size },
        { "bytes=0-9,5-20", 416, "", "bytes */" + size },
        { manyRanges, 416, "", "bytes */" + size },
        { "bytes=" + size + "-", 416, "", "bytes */" + size },
        { "bytes=5-2", 200, png, "" }, // not a valid range: ignored
        { "elementi=0-1", 200, png, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.range.substr(0, 40));
        const auto response = http->Get(picturePath, { { "Range", c.range } });
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        // A missing header reads as an empty string, which is what the two ignored ranges expect.
        EXPECT_EQ(response->get_header_value("Content-Range"), c.contentRange);
        if (c.status != 416)
            EXPECT_EQ(response->body, c.body);
        else
            EXPECT_LT(response->body.size(), 200u) << "a short refusal, not the ranges";
    }
}

TEST_F(Limits, MessagesUpToTheBodyCapAreStored)
{
    // Percent-encoded, an accented letter takes 6 bytes and a euro sign 9: the library's old
    // 8,192-byte form limit refused a message of about 1,400 accented letters.
    const QString accented = QString(1400, QChar(0x00E8)) + QStringLiteral(" perché");
    const QString euros = QString(7000, QChar(0x20AC)); // the worst case of 7,000 characters
    for (const QString &text : { accented, euros }) {
        const std::string body = message(text);
        // Makes sure that the message is within the cap: 7,000 euro signs take 63,000 bytes, which
        // leaves room for the field names and the address under 65,536.
        ASSERT_LT(body.size(), size_t(64 * 1024));
        const auto response = http->Post(contactPath, body, formType);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 200) << body.size() << " bytes";
        EXPECT_EQ(response->body, "OK");
    }
    // Both messages come back uncut and in the order they were posted.
    EXPECT_EQ(storedMessages(data.path()), (QStringList { accented, euros }));

    // and one byte over the 64 KiB cap is refused
    const std::string over = "messaggio_da_passare=" + std::string(64 * 1024 - 20, 'a');
    // The field name and its equals sign are 21 bytes, and 21 + 65,516 = 65,537.
    ASSERT_EQ(over.size(), size_t(64 * 1024 + 1));
    const auto refused = http->Post(errorPath, over, formType);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 413);
    EXPECT_EQ(storedMessages(data.path()).size(), 2);
}

TEST_F(Limits, OnlyTheFormTypeIsAForm)
{
    // The type must match as a whole, in upper or lower case, and parameters after the semicolon
    // don't count. A longer name that merely starts with the form type is refused.
    const struct {
        const char *type;
        int status;
    } cases[] = {
        { "application/x-www-form-urlencoded", 200 },
        { "application/x-www-form-urlencoded; charset=UTF-8", 200 },
        { "Application/X-WWW-Form-Urlencoded", 200 },
        { "application/x-www-form-urlencodedXYZ", 415 },
        { "application/x-www-form-urlencoded-bis; charset=UTF-8", 415 },
        { "multipart/form-data; boundary=x", 415 },
        { "text/plain", 415 },
        { "; charset=UTF-8", 415 },
    };
    int stored = 0;
    for (const auto &c : cases) {
        // The body is a valid form every time, so the type alone decides the outcome.
        const auto response = http->Post(errorPath, message(QString::fromLatin1(c.type)), c.type);
        ASSERT_TRUE(response) << c.type;
        EXPECT_EQ(response->status, c.status) << c.type;
        // Adds 1 for each case that should be accepted, so the final count follows the table:
        // three here.
        stored += c.status == 200;
    }
    EXPECT_EQ(storedMessages(data.path()).size(), stored);
}
