// The server's end of the push channel, against the real server on loopback: the admin command
// that stores a message, the token registration and the long poll that delivers it.
#include "ServerProcess.h"
#include "wire/Form.h"
#include "wire/Push.h"

#include <QElapsedTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

const char *const formType = "application/x-www-form-urlencoded";
const QString tokenA = QStringLiteral("token-di-prova-A-0123456789");
const QString tokenB = QStringLiteral("token-di-prova-B-0123456789");

// The result is a std::string because httplib takes the request body in that type.
std::string form(const wire::FormFields &fields)
{
    return wire::encodeForm(fields).toStdString();
}

// A status of 0 means that no HTTP answer came at all. The time is filled in even then, and the
// messages only after a 200.
struct Poll {
    int status = 0;
    QList<wire::PushMessage> messages;
    double seconds = 0;
};

// GoogleTest builds a new fixture object for each test, so each starts with an empty data folder
// and a server of its own. Message ids can therefore be written as plain numbers: the first push
// of a test is number 1. The admin command and the server are separate processes that meet in that
// folder, while registrations and polls go over HTTP.
class PushChannel : public ::testing::Test {
protected:
    fixture::Run push(const QStringList &options)
    {
        // The command works on the data folder directly, so a test can also push while no server
        // is running.
        return fixture::admin(data.path(), QStringList { QStringLiteral("push") } + options);
    }

    int registerToken(const QString &token)
    {
        const auto answer
            = http->Post("/push/register", form({ { QStringLiteral("token"), token } }), formType);
        // A failed connection becomes 0, so a caller that compares with 200 fails there and no
        // empty result is dereferenced.
        return answer ? answer->status : 0;
    }

    // Sends one long poll and blocks until it is answered. The after value is the last message id
    // that the application has kept, and wait is in seconds. The optional server replaces the
    // fixture's own for this one call.
    Poll poll(const QString &token, qint64 after, int wait, ServerProcess *on = nullptr)
    {
        // Each poll has its own client. Several threads poll at once and are held for seconds, so
        // they must not queue behind one another on the shared one.
        auto client = (on ? on : server.get())->client();
        QElapsedTimer clock;
        clock.start();
        const auto answer
            = client->Post("/push/poll",
                           form({ { QStringLiteral("token"), token },
                                  { QStringLiteral("after"), QString::number(after) },
                                  { QStringLiteral("wait"), QString::number(wait) } }),
                           formType);
        Poll result;
        // The clock is read before the answer is decoded, so only the request is timed:
        // 500,000,000 ns gives 0.5.
        result.seconds = clock.nsecsElapsed() / 1e9;
        if (!answer)
            return result;
        result.status = answer->status;
        // Any other status leaves the list empty, so the status is what tells a refused poll from
        // one that had nothing to deliver.
        if (answer->status == 200) {
            const auto messages = wire::decodePushBatch(QByteArray::fromStdString(answer->body));
            // EXPECT is used because ASSERT returns without a value, which does not compile in a
            // function that returns a Poll. The empty list below then stands in for a batch that
            // could not be decoded.
            EXPECT_TRUE(messages) << answer->body;
            result.messages = messages.value_or(QList<wire::PushMessage>());
        }
        return result;
    }

    static QString titleOf(const wire::PushMessage &message)
    {
        return wire::formValue(message.data, QStringLiteral("titolo"));
    }

    // The order of these three members matters. The server is started on the folder's path and the
    // client is made by the server, so they are built downwards. Destruction runs upwards: the
    // client goes first, then the server, and the folder is removed last.
    QTemporaryDir data;
    std::unique_ptr<ServerProcess> server = std::make_unique<ServerProcess>(data.path());
    std::unique_ptr<httplib::Client> http = server->client();
};

} // namespace

TEST_F(PushChannel, TheAdminCommandStoresWhatItIsGiven)
{
    const fixture::Run stored = push(
        { QStringLiteral("--titolo"), QStringLiteral("Nuovo bando"), QStringLiteral("--messaggio"),
          QStringLiteral("È uscito"), QStringLiteral("--link"),
          QStringLiteral("https://example.org/b"), QStringLiteral("--funzione"),
          QStringLiteral("upgrade"), QStringLiteral("--parametro"), QStringLiteral("120"),
          QStringLiteral("--notifica-titolo"), QStringLiteral("Avviso"),
          QStringLiteral("--notifica-testo"), QStringLiteral("Apri l'app") });
    ASSERT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    EXPECT_EQ(stored.out.trimmed(), QStringLiteral("push message 1 stored"));
    ASSERT_EQ(registerToken(tokenA), 200);
    // registered after the message: it is not for this token
    EXPECT_TRUE(poll(tokenA, 0, 0).messages.isEmpty());
    // This one is stored after the registration, so it is the first message meant for the token.
    ASSERT_EQ(push({ QStringLiteral("--titolo"), QStringLiteral("Secondo") }).exitCode, 0);

    // The after value is 0 again, yet only message 2 comes back: what was stored before the
    // registration is held back whatever the poll asks for.
    const Poll got = poll(tokenA, 0, 0);
    ASSERT_EQ(got.messages.size(), 1);
    EXPECT_EQ(got.messages[0].id, 2);
    EXPECT_EQ(titleOf(got.messages[0]), QStringLiteral("Secondo"));

    const fixture::Run listed = fixture::admin(data.path(), { QStringLiteral("pushes") });
    ASSERT_EQ(listed.exitCode, 0);
    // Trimming removes the last line break, which would otherwise add an empty entry. Two messages
    // give three lines: a heading and one row each.
    const QStringList lines = listed.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << listed.out.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\t"))) << lines[1].toStdString();
    // Columns count from 0, so this is the third. Message 1 was delivered to nobody, and message 2
    // once, by the poll above.
    EXPECT_EQ(lines[1].section(QLatin1Char('\t'), 2, 2), QStringLiteral("0")); // deliveries
    EXPECT_EQ(lines[2].section(QLatin1Char('\t'), 2, 2), QStringLiteral("1"));
    // Column 3 is taken through to the end of the row, so a tab inside the encoded message would
    // not cut it short.
    const auto first
        = wire::decodePushMessage(lines[1].section(QLatin1Char('\t'), 3).toUtf8(), false);
    ASSERT_TRUE(first);
    // The data fields carry the option names without their dashes. The two --notifica options are
    // not among them, because they fill the separate notification checked below.
    EXPECT_EQ(
        first->data,
        (wire::FormFields { { QStringLiteral("funzione"), QStringLiteral("upgrade") },
                            { QStringLiteral("link"), QStringLiteral("https://example.org/b") },
                            { QStringLiteral("messaggio"), QStringLiteral("È uscito") },
                            { QStringLiteral("parametro"), QStringLiteral("120") },
                            { QStringLiteral("titolo"), QStringLiteral("Nuovo bando") } }));
    EXPECT_EQ(first->notification,
              (wire::PushNotification { QStringLiteral("Avviso"), QStringLiteral("Apri l'app") }));
}

TEST_F(PushChannel, TheAdminCommandRefusesWhatWouldReachNoOne)
{
    // Each row pairs the options with a part of the expected error text. The rows cover no option
    // at all, half of the notification pair, a missing value, a repeated option, an unknown one,
    // and links whose scheme is wrong or absent.
    const struct {
        QStringList options;
        const char *says;
    } cases[] = {
        { {}, "push needs at least one" },
        { { QStringLiteral("--notifica-titolo"), QStringLiteral("T") }, "go together" },
        { { QStringLiteral("--notifica-testo"), QStringLiteral("B") }, "go together" },
        { { QStringLiteral("--titolo") }, "needs a value" },
        { { QStringLiteral("--titolo"), QStringLiteral("A"), QStringLiteral("--titolo"),
            QStringLiteral("B") },
          "given twice" },
        { { QStringLiteral("--colore"), QStringLiteral("rosso") }, "does not take --colore" },
        { { QStringLiteral("--link"), QStringLiteral("javascript:alert(1)") }, "http or https" },
        { { QStringLiteral("--link"), QStringLiteral("file:///etc/passwd") }, "http or https" },
        { { QStringLiteral("--link"), QStringLiteral("www.example.org") }, "http or https" },
    };
    // EXPECT lets the loop go on after a failure, so one run shows every row that is wrong.
    for (const auto &c : cases) {
        const fixture::Run refused = push(c.options);
        EXPECT_EQ(refused.exitCode, 2) << c.says;
        EXPECT_TRUE(refused.err.contains(QLatin1String(c.says))) << refused.err.toStdString();
    }
    // One listing after the loop covers all the rows together. A brace is taken as the sign of a
    // stored message, since the heading line may be printed anyway.
    const fixture::Run listed = fixture::admin(data.path(), { QStringLiteral("pushes") });
    EXPECT_FALSE(listed.out.contains(QLatin1Char('{'))) << "nothing was stored";
}

TEST_F(PushChannel, APollIsHeldUntilAMessageIsStoredAndAnsweredWithinASecond)
{
    ASSERT_EQ(registerToken(tokenA), 200);
    ASSERT_EQ(registerToken(tokenB), 200);
    EXPECT_EQ(registerToken(tokenA), 200); // again: nothing changes

    // given both applications waiting
    std::vector<Poll> polls(2);
    // The results vector already has its full size, so each thread writes to its own element and
    // no lock is needed. The index is captured by copy because the loop goes on changing it.
    std::vector<std::thread> waiting;
    for (int i = 0; i < 2; ++i)
        waiting.emplace_back([&, i] { polls[size_t(i)] = poll(i ? tokenB : tokenA, 0, 20); });
    // This gives both polls time to reach the server before the message exists. A poll that
    // arrived later would be answered at once, and the check for more than 0.4 s would fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // when the maker stores a message
    QElapsedTimer sinceStored;
    ASSERT_EQ(push({ QStringLiteral("--titolo"), QStringLiteral("Avviso") }).exitCode, 0);
    // The clock starts once the command has ended, so the time its process takes is not counted.
    // The polls asked for 20 s, so an answer that came only when the wait ran out would be far
    // over the limit.
    sinceStored.start();
    for (std::thread &t : waiting)
        t.join();

    // then each gets it at once, and it is never delivered to the same token again
    EXPECT_LT(sinceStored.elapsed(), 1000);
    for (const Poll &p : polls) {
        ASSERT_EQ(p.messages.size(), 1);
        EXPECT_EQ(titleOf(p.messages[0]), QStringLiteral("Avviso"));
        EXPECT_GT(p.seconds, 0.4) << "it was held until the message came";
    }
    // The message has id 1, so an after value of 1 says that the application has kept it.
    EXPECT_TRUE(poll(tokenA, 1, 0).messages.isEmpty());
    // an application that did not keep the message (a restart before showing it) gets it again
    EXPECT_EQ(poll(tokenA, 0, 0).messages.size(), 1);
}

TEST_F(PushChannel, AnEmptyAnswerComesWhenTheWaitOrTheServersHoldIsOver)
{
    ASSERT_EQ(registerToken(tokenA), 200);
    const Poll waited = poll(tokenA, 0, 1);
    EXPECT_EQ(waited.status, 200);
    EXPECT_TRUE(waited.messages.isEmpty());
    // Slightly under the full second, to allow for small differences between the two processes'
    // timing.
    EXPECT_GE(waited.seconds, 0.95);
    EXPECT_LT(waited.seconds, 3);

    // a server that holds a poll one second at most answers a longer wait after one second
    QTemporaryDir other;
    // This server has a data folder of its own and does not know the token registered above, so
    // the token is registered here again.
    ServerProcess brief(other.path(), fixture::contentDir(), std::nullopt, 5,
                        { QStringLiteral("--push-hold"), QStringLiteral("1") });
    ASSERT_EQ(brief.client()
                  ->Post("/push/register", form({ { QStringLiteral("token"), tokenA } }), formType)
                  ->status,
              200);
    // The limit of 3 s lies between the server's hold of 1 s and the 30 s asked for, so it shows
    // which of the two ended the poll.
    const Poll capped = poll(tokenA, 0, 30, &brief);
    EXPECT_EQ(capped.status, 200);
    EXPECT_LT(capped.seconds, 3);
}

TEST_F(PushChannel, BadPollsAndRegistrationsAreRefused)
{
    // With the token known, the 400 answers to the polls below must come from their fields. An
    // unknown token gives 404 instead.
    ASSERT_EQ(registerToken(tokenA), 200);
    // The registrations fail on a token that is too short, has spaces, is 129 characters long or
    // is absent. The polls fail on a missing wait, a negative after and a wait that is not a whole
    // number.
    const struct {
        const char *path;
        wire::FormFields fields;
        int status;
    } cases[] = {
        { "/push/register", { { QStringLiteral("token"), QStringLiteral("corto") } }, 400 },
        { "/push/register",
          { { QStringLiteral("token"), QStringLiteral("con spazi e tutto 123") } },
          400 },
        { "/push/register", { { QStringLiteral("token"), QString(129, QLatin1Char('a')) } }, 400 },
        { "/push/register", {}, 400 },
        { "/push/poll",
          { { QStringLiteral("token"), tokenA }, { QStringLiteral("after"), QStringLiteral("0") } },
          400 },
        { "/push/poll",
          { { QStringLiteral("token"), tokenA },
            { QStringLiteral("after"), QStringLiteral("-1") },
            { QStringLiteral("wait"), QStringLiteral("1") } },
          400 },
        { "/push/poll",
          { { QStringLiteral("token"), tokenA },
            { QStringLiteral("after"), QStringLiteral("0") },
            { QStringLiteral("wait"), QStringLiteral("1.5") } },
          400 },
        // a token the server does not know (its data was reset): register again
        { "/push/poll",
          { { QStringLiteral("token"), tokenB },
            { QStringLiteral("after"), QStringLiteral("0") },
            { QStringLiteral("wait"), QStringLiteral("5") } },
          404 },
    };
    for (const auto &c : cases) {
        const auto answer = http->Post(c.path, form(c.fields), formType);
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->status, c.status) << c.path << ' ' << form(c.fields);
    }
    const auto get = http->Get("/push/poll");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 405);
    // The body looks like a form, but the declared content type alone is enough for a refusal.
    EXPECT_EQ(http->Post("/push/poll", "token=x", "text/plain")->status, 415);
}

TEST_F(PushChannel, NothingIsLostOrRepeatedAcrossARestartOfTheServer)
{
    ASSERT_EQ(registerToken(tokenA), 200);
    ASSERT_EQ(push({ QStringLiteral("--titolo"), QStringLiteral("Uno") }).exitCode, 0);
    // This poll takes the first message, whose id serves below as the application's last kept one.
    const Poll first = poll(tokenA, 0, 0);
    ASSERT_EQ(first.messages.size(), 1);

    // a message stored while the server is down, another after a kill
    ASSERT_TRUE(server->stop());
    ASSERT_EQ(push({ QStringLiteral("--titolo"), QStringLiteral("Due") }).exitCode, 0);
    // The new server is started before the assignment destroys the old object, so the old process
    // must already have ended, as it has here and after the kill below. The client is replaced
    // too, because it was made for the old server.
    server = std::make_unique<ServerProcess>(data.path());
    http = server->client();
    ASSERT_EQ(push({ QStringLiteral("--titolo"), QStringLiteral("Tre") }).exitCode, 0);
    server->kill();
    server = std::make_unique<ServerProcess>(data.path());
    http = server->client();

    // The token is not registered again, so the poll succeeds only if the registration outlived
    // both the stop and the kill. The title already received must be absent and the other two must
    // come in the order they were stored.
    const Poll after = poll(tokenA, first.messages[0].id, 0);
    QStringList titles;
    for (const wire::PushMessage &m : after.messages)
        titles << titleOf(m);
    EXPECT_EQ(titles, (QStringList { QStringLiteral("Due"), QStringLiteral("Tre") }));
}

TEST_F(PushChannel, HundredsOfHeldPollsAreAllWokenByOneMessage)
{
    constexpr int count = 200;
    // The list is complete before the first thread starts, so the threads only read it. The number
    // makes each token different: 7 gives molti-token-7-abcdefgh.
    std::vector<QString> tokens;
    for (int i = 0; i < count; ++i) {
        tokens.push_back(QStringLiteral("molti-token-%1-abcdefgh").arg(i));
        ASSERT_EQ(registerToken(tokens.back()), 200);
    }
    std::vector<Poll> polls(count);
    std::vector<std::thread> waiting;
    for (int i = 0; i < count; ++i)
        waiting.emplace_back([&, i] { polls[size_t(i)] = poll(tokens[size_t(i)], 0, 30); });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // all held by now

    QElapsedTimer sinceStored;
    ASSERT_EQ(push({ QStringLiteral("--messaggio"), QStringLiteral("A tutti") }).exitCode, 0);
    sinceStored.start();
    for (std::thread &t : waiting)
        t.join();
    // The limit is a tenth of the 30 s wait, so polls that merely ran out of time cannot meet it.
    EXPECT_LT(sinceStored.elapsed(), 3000);
    // Exactly one message each: 0 would be a poll that was missed, 2 a repeated delivery.
    EXPECT_TRUE(std::all_of(polls.begin(), polls.end(),
                            [](const Poll &p) { return p.messages.size() == 1; }));
}
