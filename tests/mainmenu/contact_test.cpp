// The contact window against the real server on loopback: the checks of the typed texts, the
// question about a missing address, the post and its two outcomes, the one retry, and the
// message in the server's report store.
#include "LogCapture.h"
#include "MainFixture.h"
#include "ScriptedServer.h"
#include "ServerProcess.h"
#include "mainmenu/ContactMessage.h"
#include "wire/Form.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

namespace texts = mainmenu::contact::texts;

// What the server stored: the e-mail address and the message of each report, oldest first.
struct Stored {
    // The address is empty for a report sent without one.
    QString email, message;
    bool operator==(const Stored &) const = default;
};
// Found by GoogleTest through the type's namespace, so a failed comparison prints the reports as
// text instead of raw bytes.
void PrintTo(const Stored &s, std::ostream *os)
{
    *os << "{" << s.email.toStdString() << " | " << s.message.toStdString() << "}";
}

// A server that takes each connection and closes it unanswered: every request fails in
// transport.
class ClosingServer {
public:
    ClosingServer()
    {
        // Port 0 lets the system choose a free port, which host() then reports.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++connections;
                socket->close();
                // Deletion waits for the event loop, because the socket should not be destroyed
                // while its signals may still be running.
                socket->deleteLater();
            }
        });
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server.serverPort()); }
    int connections = 0;

private:
    QTcpServer server;
};

// Gives each test its own server process on an empty data folder and points the application at it.
// A test that needs a failing or different server calls serverAt() again before it sends.
class ContactForm : public MainFixture {
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        ASSERT_TRUE(serverData.isValid());
        server = std::make_unique<ServerProcess>(serverData.path());
        ASSERT_GT(server->port(), 0);
        // The port is known only once the process has started, so the address is set last.
        serverAt(QStringLiteral("127.0.0.1:%1").arg(server->port()));
    }
    void openContact()
    {
        open();
        app().advance(1);
        ASSERT_TRUE(app().click(QStringLiteral("Messaggio"))); // Scrivici, in the bottom bar
        app().advance(0.3);
        ASSERT_TRUE(shown("MessageMessaggio"));
        // Drops the sounds of opening the window, so that tests can compare the exact list of what
        // follows.
        app().audio().clear();
    }
    void send() { ASSERT_TRUE(app().click(QStringLiteral("InviaMessaggioEmail"))); }
    // Waits for the outcome box of a post.
    bool outcome()
    {
        // The empty type rules out the question about the missing address, which uses the same
        // box. The text must then be one of the two outcomes. When neither comes within the time
        // limit of framesUntil(), the result is false.
        return framesUntil([this] {
            return !shown("Clessidra") && menu->messageBox().tipoMsgBox().isEmpty()
                && (text("MessageBoxText") == texts::sent
                    || text("MessageBoxText") == texts::notSent);
        });
    }
    QList<Stored> stored()
    {
        // Reads the store through the server's admin command, which prints one report a line with
        // fields parted by tabs.
        const fixture::Run listed
            = fixture::admin(serverData.path(), { QStringLiteral("reports") });
        QList<Stored> reports;
        const QStringList lines = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i) { // after the heading
            // Empty fields are kept by this split, so a report without an address still has seven
            // fields, with number 5 empty.
            const QStringList fields = lines[i].split(QLatin1Char('\t'));
            if (fields.size() == 7)
                reports.append({ fields[5], fields[6] });
        }
        return reports;
    }

    // Declared before the server so that it is destroyed after it: the folder must exist as long
    // as the process uses it.
    QTemporaryDir serverData;
    std::unique_ptr<ServerProcess> server;
};

TEST_F(ContactForm, AnEmptyOrShortMessageIsRefusedAndNothingIsSent)
{
    struct Case {
        QString typed;
        QString refusal;
    };
    // The last two rows lie one character outside the accepted range: 14 where 15 is enough, and
    // one more than longestMessage.
    const Case cases[] = {
        { QString(), texts::enterMessage },
        { QStringLiteral("Quattordici ch"), texts::messageTooShort }, // 14 characters
        { QString(mainmenu::contact::longestMessage + 1, QLatin1Char('a')), texts::messageTooLong },
    };
    openContact();
    for (const Case &c : cases) {
        w("TxtMessaggio").setInputText(c.typed, true);
        app().audio().clear();
        send();
        app().advance(0.3);
        EXPECT_TRUE(shown("MessageBox"));
        EXPECT_EQ(text("MessageBoxText"), c.refusal);
        EXPECT_FALSE(shown("ButtonAnnulla"));
        // With a single button, Ok sits in the middle of the box; the question with two buttons
        // moves it to the left.
        EXPECT_NEAR(w("ButtonOk").position().x(), w("MessageBox").position().x(), 1e-6);
        EXPECT_EQ(app().audio().clipsPlayed(), QList<QString> { g().SuonoErrore });
        EXPECT_FALSE(shown("Clessidra"));
        ASSERT_TRUE(app().click(QStringLiteral("ButtonOk")));
        app().advance(0.6);
    }
    // an address longer than any address is refused as well
    w("TxtMessaggio").setInputText(QStringLiteral("Un messaggio abbastanza lungo"), true);
    // The message is valid this time, so only the address can be the reason for the refusal.
    w("MessaggioEmail").setInputText(QString(255, QLatin1Char('x')), true);
    send();
    app().advance(0.3);
    EXPECT_EQ(text("MessageBoxText"), texts::emailTooLong);
    // Gives a post that was wrongly started some time to go out before the store is checked.
    app().frames(30);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(ContactForm, WithoutAnAddressItAsksFirstAndAnnullaSendsNothing)
{
    openContact();
    typeInto("TxtMessaggio", QStringLiteral("Quindici caratt")); // 15: long enough
    typeInto("MessaggioEmail", QStringLiteral("   ")); // blanks are no address
    send();
    app().advance(0.3);
    EXPECT_EQ(text("MessageBoxText"), texts::withoutEmail);
    EXPECT_TRUE(shown("ButtonAnnulla"));
    // Ok moves left of the centre to make room for Annulla.
    EXPECT_NEAR(w("ButtonOk").position().x(), w("MessageBox").position().x() - 0.17222224, 1e-6);
    EXPECT_EQ(app().audio().clipsPlayed(),
              (QList<QString> { g().SuonoApreScena, g().SuonoErrore }));
    // The type tells which question is open; outcome() relies on it being empty again once the
    // post has ended.
    EXPECT_EQ(menu->messageBox().tipoMsgBox(), QStringLiteral("senzaEmail"));
    app().screenshot(QStringLiteral("contatto-senza-email.png"));

    ASSERT_TRUE(app().click(QStringLiteral("ButtonAnnulla")));
    app().advance(0.6);
    EXPECT_FALSE(shown("MessageBox"));
    app().frames(30);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(ContactForm, OkOnTheQuestionSendsTheMessageWithoutAddressAndEmptiesTheFields)
{
    // given
    openContact();
    // The blanks at both ends are there to be trimmed: the stored text further down has none, and
    // has the system's name put before it.
    typeInto("TxtMessaggio", QStringLiteral("  La domanda 12 ha due risposte giuste  "));
    send();
    app().advance(0.3);
    // Forgets the sounds of the question, so that only the one for the outcome is left to compare.
    app().audio().clear();

    // when
    ASSERT_TRUE(app().click(QStringLiteral("ButtonOk")));
    EXPECT_TRUE(shown("Clessidra"));
    EXPECT_TRUE(shown("MessageBox")); // the box stays, for the outcome
    ASSERT_TRUE(outcome());

    // then
    EXPECT_EQ(text("MessageBoxText"), texts::sent);
    EXPECT_TRUE(shown("MessageBox"));
    EXPECT_FALSE(shown("ButtonAnnulla"));
    EXPECT_EQ(app().audio().clipsPlayed(), QList<QString> { g().SuonoOK });
    // Both fields are emptied only after a successful post; after a failed one the texts stay for
    // another try.
    EXPECT_EQ(text("TxtMessaggio"), QString());
    EXPECT_EQ(text("MessaggioEmail"), QString());
    EXPECT_TRUE(shown("MessageMessaggio")); // the user closes it
    EXPECT_EQ(stored(),
              (QList<Stored> { { QString(),
                                 QStringLiteral("Sistema Android - La domanda 12 ha due risposte "
                                                "giuste") } }));
    app().screenshot(QStringLiteral("contatto-inviato.png"));
}

TEST_F(ContactForm, AMessageWithAnAddressGoesAtOnceWholeUpToItsLongestAndOnlyOnce)
{
    // given: the longest message of characters that weigh most once encoded, and an address
    openContact();
    // The euro sign takes 3 bytes in UTF-8 and 9 characters once percent-encoded (%E2%82%AC), yet
    // counts as one character against the limit.
    const QString longest(mainmenu::contact::longestMessage, QChar(0x20AC)); // €
    w("TxtMessaggio").setInputText(longest, true);
    // The blanks around the address do not reach the store.
    typeInto("MessaggioEmail", QStringLiteral(" mario.rossi@example.it "));
    app().screenshot(QStringLiteral("contatto-405x720.png"));

    // when: two taps on send, and the action run again while the post is on its way
    send();
    EXPECT_TRUE(shown("Clessidra"));
    // Calls the action directly instead of through a tap while the first post is running; the
    // single report stored shows that the repeat was ignored.
    invoke("InviaMessaggioEmail");
    ASSERT_TRUE(outcome());
    app().frames(30);

    // then: one report, whole
    EXPECT_EQ(text("MessageBoxText"), texts::sent);
    // The prefix comes on top of the longest message, so the stored text is longer than what the
    // user may type, and must not be cut.
    EXPECT_EQ(stored(),
              (QList<Stored> { { QStringLiteral("mario.rossi@example.it"),
                                 QStringLiteral("Sistema Android - ") + longest } }));
}

TEST_F(ContactForm, TheLongestFormFitsTheServersBodyLimit)
{
    // Builds the form without a window or a server, with message and address both at their limits
    // in the heaviest character, and compares the encoded size with 65536 bytes.
    const core::FormRequest postForm = mainmenu::contact::postForm(
        core::Config::current(), QString(mainmenu::contact::longestMessage, QChar(0x20AC)),
        QString(mainmenu::contact::longestEmail, QChar(0x20AC)));
    EXPECT_LE(wire::encodeForm(postForm.fields).size(), 64 * 1024);
}

TEST_F(ContactForm, AnotherAnswerThanOkIsNotSentAndTheTextsStay)
{
    // given: a server that answers something else
    ScriptedServer other;
    // Any answer but the expected one counts as not sent, even though the request itself
    // succeeded.
    other.answer("ERRORE");
    serverAt(other.host());
    openContact();
    typeInto("TxtMessaggio", QStringLiteral("Vorrei la batteria del 2025"));
    typeInto("MessaggioEmail", QStringLiteral("anna@example.it"));

    // when
    send();
    ASSERT_TRUE(outcome());

    // then: told, no retry (the server did answer), the texts kept
    EXPECT_EQ(text("MessageBoxText"), texts::notSent);
    // The same sound marks both outcomes; only the text tells them apart.
    EXPECT_EQ(app().audio().clipsPlayed(), QList<QString> { g().SuonoOK });
    EXPECT_EQ(other.requests(), 1);
    EXPECT_EQ(text("TxtMessaggio"), QStringLiteral("Vorrei la batteria del 2025"));
    EXPECT_EQ(text("MessaggioEmail"), QStringLiteral("anna@example.it"));
}

TEST_F(ContactForm, AFailedPostIsLoggedAndTriedOnceMoreAtTheSameAddress)
{
    // Covers both ways of failing in transport: a connection that is accepted and then dropped,
    // and one that cannot be made.
    for (const bool listening : { true, false }) {
        // given: a server that drops every connection, or none at all
        ClosingServer closing;
        serverAt(listening ? closing.host() : QStringLiteral("127.0.0.1:9"));
        openContact();
        typeInto("TxtMessaggio", QStringLiteral("Un messaggio che non arriva"));
        typeInto("MessaggioEmail", QStringLiteral("anna@example.it"));
        // Created after the window is open, so it holds only the lines logged from the sending on.
        LogCapture log;

        // when
        send();
        ASSERT_TRUE(outcome()) << listening;

        // then
        EXPECT_EQ(text("MessageBoxText"), texts::notSent);
        // two requests failed, both at the contact address (no plain-HTTP address is allowed)
        const QString address = QStringLiteral("http://") + core::Config::current().ServerHost
            + core::messagePath + QStringLiteral(" failed: ");
        // Each failed request logs one line that starts with its address. Two such lines mean the
        // first try and one retry, both at the same place.
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [&](const QString &line) { return line.startsWith(address); }),
                  2)
            << log.lines().join(QLatin1Char('\n')).toStdString();
        if (listening) {
            // This counts connections, not requests, so it is only a lower bound; the log lines
            // above fix the number of tries.
            EXPECT_GE(closing.connections, 2);
        }
        // The post as a whole is reported once, although two requests failed.
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [](const QString &line) {
                                    return line.startsWith(QStringLiteral("ERRORE WWWForm: "));
                                }),
                  1);
        EXPECT_EQ(text("TxtMessaggio"), QStringLiteral("Un messaggio che non arriva"));
        // Closing the box leaves the screen usable after a failure.
        ASSERT_TRUE(app().click(QStringLiteral("ButtonOk")));
        app().advance(0.6);
        EXPECT_FALSE(shown("MessageBox"));
    }
}

TEST_F(ContactForm, TheWindowClosesByItsButtonAndByTheBackKey)
{
    openContact();
    ASSERT_TRUE(app().click(QStringLiteral("MessageMessaggio/Chiudi")));
    // openContact() cleared the earlier sounds, so the closing sound stands alone.
    EXPECT_EQ(app().audio().clipsPlayed(), QList<QString> { g().SuonoChiudeFinestra });
    app().advance(0.6);
    EXPECT_FALSE(shown("MessageMessaggio"));
    ASSERT_TRUE(app().click(QStringLiteral("Messaggio")));
    app().advance(0.3);
    // The window was opened again first, because the button had already closed it.
    app().pressBack();
    app().advance(0.6);
    EXPECT_FALSE(shown("MessageMessaggio"));
    // Once the window has gone the flag has to read true.
    EXPECT_TRUE(menu->windows().flagBackButton());
}

} // namespace
