// Push messages on the main screen: sent with the server's admin command, carried by the real
// channel, shown in the main screen's message box on the virtual clock, their links opened
// through the browser service at OK.
#include "LogCapture.h"
#include "PushScene.h"
#include "PushStore.h"

using QL = QStringList;

namespace {
QString s(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

TEST_F(PushScene, AMessageFromTheAdminCommandIsShownAndItsLinkOpensAtOk)
{
    startApp();
    store({ s("--titolo"), s("Nuovo bando"), s("--messaggio"),
            s("È uscito il bando per 120 agenti di Polizia Locale."), s("--link"),
            s("https://example.org/bando") });
    arrive(1);

    // the message waits one second before it is shown
    advance(0.9);
    EXPECT_FALSE(boxShown());
    advance(0.2);
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(boxTitle(), s("Nuovo bando"));
    EXPECT_EQ(boxText(), s("È uscito il bando per 120 agenti di Polizia Locale."));
    // A message's box has no cancel button, so OK is the way to close it.
    EXPECT_FALSE(run->find(QStringLiteral("ButtonAnnulla")).isActive());
    advance(0.5);
    run->screenshot(QStringLiteral("push-message.png"));

    ok();
    EXPECT_EQ(opened(), QL { s("https://example.org/bando") });
    advance(0.6);
    EXPECT_FALSE(boxShown());
    // Another box is opened and confirmed to show that the first OK used up the link; a link left
    // behind would open again here.
    ASSERT_TRUE(run->click(QStringLiteral("HelpBatteria")));
    ok();
    EXPECT_EQ(opened().size(), 1) << "the link opens once";
    EXPECT_FALSE(g().TokenPushMessage.isEmpty());
}

TEST_F(PushScene, AMessageThatComesDuringAnotherScreenWaitsForTheMainScreen)
{
    // The application starts on the quiz menu, so there is no main screen to show the message when
    // it arrives.
    startApp(s("125"), s("MenuQuiz"));
    store({ s("--titolo"), s("Durante il quiz") });
    arrive(1);
    advance(5);
    // Five seconds are well past the one-second wait, so the message is held back by the missing
    // main screen and not by the delay.
    EXPECT_EQ(push->messagesWaiting(), 1);

    load("Main");
    // Just over one second, so the wait has passed once the main screen is loaded.
    advance(1.05);
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(boxTitle(), s("Durante il quiz"));
    EXPECT_EQ(push->messagesWaiting(), 0);
}

TEST_F(PushScene, TwoMessagesInARowEachShowTheirOwnBoxAndLink)
{
    startApp();
    store({ s("--titolo"), s("Primo"), s("--link"), s("https://example.org/primo") });
    store({ s("--titolo"), s("Secondo"), s("--link"), s("https://example.org/secondo") });
    // Both messages have arrived before the clock moves, so they are queued together and must come
    // out in the order they were stored.
    arrive(2);

    advance(1.05);
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(boxTitle(), s("Primo"));
    advance(3); // the second waits while the first is on screen
    EXPECT_EQ(boxTitle(), s("Primo"));
    ok();
    EXPECT_EQ(opened(), QL { s("https://example.org/primo") });

    // Half a second for closing and up to one second until the next check make 1.5, so 1.6 is
    // enough for the second box.
    advance(1.6); // the first box closes in half a second; the second is checked every second
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(boxTitle(), s("Secondo"));
    ok();
    EXPECT_EQ(opened(), (QL { s("https://example.org/primo"), s("https://example.org/secondo") }));
}

TEST_F(PushScene, AMessageWaitsUntilAConfirmationIsClosedAndNeverTurnsItsOkIntoAQuit)
{
    startApp();
    ASSERT_TRUE(run->click(QStringLiteral("Back"))); // "Uscire dall'App?"
    advance(0.3);
    // The box's type decides what its OK does. "uscitaApp" makes it quit, so a message must not
    // take over the box while this type is set.
    ASSERT_EQ(menu->messageBox().tipoMsgBox(), s("uscitaApp"));
    store({ s("--titolo"), s("Avviso"), s("--link"), s("https://example.org/avviso") });
    arrive(1);
    // Three seconds give the waiting message several chances to replace the open confirmation.
    advance(3);
    EXPECT_EQ(boxText(), s("Uscire dall'App?"));
    EXPECT_EQ(menu->messageBox().tipoMsgBox(), s("uscitaApp"));

    ASSERT_TRUE(run->click(QStringLiteral("ButtonAnnulla")));
    advance(1.6);
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(boxTitle(), s("Avviso"));
    // An empty type means that OK just closes the box and opens the link. Had "uscitaApp" been
    // left over from the cancelled question, this OK would quit.
    EXPECT_EQ(menu->messageBox().tipoMsgBox(), QString());
    ok();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(opened(), QL { s("https://example.org/avviso") });
}

TEST_F(PushScene, APendingLinkOpensAtTheNextPlainOkButNeverAtADeletionOrAQuit)
{
    addBattery(s("1011"), s("Vigili 2022"));
    startApp();
    // a link alone: nothing is shown, the link waits for an OK
    store({ s("--link"), s("https://example.org/solo-link") });
    arrive(1);
    advance(1.1);
    EXPECT_FALSE(boxShown());
    // The link is kept in LinkPush although no box was shown for it; the steps below check which
    // OK may use it.
    EXPECT_EQ(push->LinkPush, s("https://example.org/solo-link"));

    // deleting a battery: both confirmations' OKs do the deletion alone
    ASSERT_EQ(listed().size(), 1);
    ASSERT_TRUE(run->tapAction(s("ApreBatterie")));
    advance(0.6);
    ASSERT_TRUE(removeButton(s("1011")));
    run->frames(2);
    ASSERT_EQ(menu->messageBox().tipoMsgBox(), s("elimBat"));
    ok();
    advance(0.8);
    // The first OK leads to a second confirmation with a type of its own, so the pending link has
    // to be held back at both.
    ASSERT_EQ(menu->messageBox().tipoMsgBox(), s("elimBat2"));
    ok();
    advance(0.8);
    EXPECT_TRUE(listed().isEmpty()) << "deleted";
    EXPECT_TRUE(opened().isEmpty());
    ASSERT_TRUE(run->tapAction(s("BatterieEsci")));
    advance(0.6);

    // quitting: never a link
    ASSERT_TRUE(run->click(QStringLiteral("Back")));
    advance(0.3);
    ok();
    // The quit is counted and the application stays up in the test, so the same pending link can
    // be followed further.
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(opened().isEmpty());

    // the next box whose OK only closes it opens the link
    menu->messageBox().MessaggioAnnulla();
    advance(0.6);
    ASSERT_TRUE(run->click(QStringLiteral("HelpBatteria")));
    ok();
    EXPECT_EQ(opened(), QL { s("https://example.org/solo-link") });
}

TEST_F(PushScene, AMessageThatComesDuringADeletionWaitsForItAndOpensNothingOnItsOk)
{
    addBattery(s("1011"), s("Vigili 2022"));
    startApp();
    ASSERT_TRUE(run->tapAction(s("ApreBatterie")));
    advance(0.6);
    ASSERT_TRUE(removeButton(s("1011")));
    run->frames(2);
    // The message arrives while the first confirmation is open, with its OK still to come.
    store({ s("--titolo"), s("Avviso"), s("--link"), s("https://example.org/avviso") });
    arrive(1);
    advance(2);
    EXPECT_EQ(menu->messageBox().tipoMsgBox(), s("elimBat")) << "the deletion's box stays";
    ok();
    advance(0.8);
    ok(); // the red second confirmation
    advance(0.8);
    // The message has not been shown yet, so its link must not be within reach of either deletion
    // OK.
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_TRUE(listed().isEmpty());

    // Together with the 0.8 seconds above this makes 2 seconds, enough for the second confirmation
    // to close and the next check to come round.
    advance(1.2);
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(boxTitle(), s("Avviso"));
    ok();
    EXPECT_EQ(opened(), QL { s("https://example.org/avviso") });
}

TEST_F(PushScene, UpgradeOpensTheStoreOnlyOnAnOlderVersion)
{
    const struct {
        const char *version;
        const char *title;
        bool store;
    } cases[] = { { "125", "Applicazione aggiornata all'ultima versione", false },
                  { "110", "Aggiorna ora", true } };
    // Against the parameter 120, version 125 is up to date and 110 is older. The application is
    // started anew for each version, and the first round's message, already shown, does not come
    // back in the second.
    for (const auto &c : cases) {
        startApp(s(c.version));
        // The function is sent in capitals and must still be recognised, since its name is
        // lower-cased when read.
        store({ s("--titolo"), s("Aggiorna ora"), s("--funzione"), s("UPGRADE"), s("--parametro"),
                s("120") });
        arrive(1);
        advance(1.05);
        ASSERT_TRUE(boxShown()) << c.version;
        EXPECT_EQ(boxTitle(), s(c.title)) << c.version;
        advance(0.5);
        run->screenshot(QStringLiteral("push-upgrade-%1.png").arg(s(c.version)));
        ok();
        // The message carries no link of its own, so whatever opens here comes from the upgrade
        // function alone.
        EXPECT_EQ(opened(), c.store ? QL { g().LinkAndroid } : QL()) << c.version;
        // The function is spent after OK in both cases; if it stayed, a later plain OK could open
        // the store.
        EXPECT_EQ(push->FunzionePush, QString());
    }
}

TEST_F(PushScene, TheNotificationPartIsShownWhenTheMessageHasNoTextAndGoesToTheDesktopWhenAway)
{
    away = true;
    startApp();
    store({ s("--notifica-titolo"), s("Promemoria"), s("--notifica-testo"), s("Ripassa oggi") });
    arrive(1);
    // The desktop notification is posted on arrival, before the clock moves, whereas the box below
    // still waits its second.
    ASSERT_EQ(desktop->posted.size(), 1);
    EXPECT_EQ(desktop->posted[0].title, s("Promemoria"));
    EXPECT_TRUE(desktop->posted[0].userData.isEmpty());

    advance(1.05);
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(boxTitle(), s("Promemoria"));
    EXPECT_EQ(boxText(), s("Ripassa oggi"));

    // a tap on the desktop's notification brings the application forward; the message is
    // already on screen, so the tap shows nothing more
    desktop->tap(desktop->posted[0]);
    EXPECT_EQ(broughtForward, 1);
    ok();
    // Long enough for a message queued a second time by the tap to appear.
    advance(3);
    EXPECT_FALSE(boxShown());
}

TEST_F(PushScene, MessagesFromAnotherToolAreReadWithTheSameRules)
{
    startApp();
    // written straight into the server's store, as a tool other than the admin command might
    PushStore tool(serverData.filePath(PushStore::fileName()));
    tool.add({ 0,
               { { s("Titolo"), s("Avviso") },
                 { s("MESSAGGIO"), s("Testo") },
                 { s("LINK"), s("javascript:alert(1)") } },
               {} });
    arrive(1);
    advance(1.05);
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(boxTitle(), s("Avviso"));
    EXPECT_EQ(boxText(), s("Testo"));
    // Capturing starts right before OK, because the refusal is logged when the link would be
    // opened and not when the message is read.
    LogCapture log;
    ok();
    EXPECT_TRUE(opened().isEmpty()) << "only http and https links open";
    EXPECT_TRUE(log.contains(s("Refused to open javascript:alert(1)")))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    // A refused link is dropped too, so it is not tried again at the next OK.
    EXPECT_EQ(push->LinkPush, QString());
}

TEST_F(PushScene, ARestartOfTheApplicationRepeatsOnlyWhatWasNotShown)
{
    startApp();
    store({ s("--titolo"), s("Visto") });
    arrive(1);
    advance(1.05);
    ASSERT_EQ(boxTitle(), s("Visto"));
    ok();

    // a message that comes while the quiz is open, and the application ends before it is shown
    load("MenuQuiz");
    store({ s("--titolo"), s("Non ancora visto") });
    // The count covers this run of the application: the message already seen is the first and this
    // one the second. After the restart below it begins again, hence arrive(1) there.
    arrive(2);
    advance(2);

    startApp();
    arrive(1);
    advance(1.05);
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(boxTitle(), s("Non ancora visto"));
    ok();
    advance(0.6);

    startApp();
    // Nothing is expected to arrive, so there is no event to wait for. The condition stays false
    // and the wait runs to its limit, giving a wrongly repeated message time to come.
    waitFor([] { return false; }, 500);
    advance(2);
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(push->messagesReceived(), 0);
}

TEST_F(PushScene, WithoutAChannelTheApplicationRunsWithoutPushMessages)
{
    // The empty address stands for a channel that is not configured, the other for one that cannot
    // be reached. In both cases the rest of the set-up must go on.
    for (const char *address : { "", "http://127.0.0.1:9/push" }) {
        core::Config config = core::Config::current();
        config.PushUrl = s(address);
        core::Config::setCurrent(config);
        // Has to exist before startApp, which is when the channel's failure is logged.
        LogCapture log;
        startApp();
        EXPECT_FALSE(push->initialised()) << address;
        EXPECT_TRUE(push->analyticsSetUp()) << address;
        EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const QString &l) {
            return l.startsWith(QStringLiteral("push channel not configured"))
                || l.startsWith(QStringLiteral("push channel unreachable"));
        })) << log.lines().join(QLatin1Char('\n')).toStdString();
        // An ordinary box must still open and close without a channel.
        ASSERT_TRUE(run->click(QStringLiteral("HelpBatteria")));
        advance(0.3);
        ok();
        EXPECT_TRUE(opened().isEmpty());
    }
}

TEST_F(PushScene, EachComponentHasOneInstanceThatFollowsTheMainScreen)
{
    startApp();
    // a second one destroys itself, its service with it
    struct Watched : ScriptedNotifications {
        explicit Watched(bool &gone)
            : gone(gone)
        {
        }
        ~Watched() override { gone = true; }
        // Refers to the test's own flag, which outlives the object, so the flag can still be read
        // once the service is destroyed.
        bool &gone;
    };
    bool secondGone = false;
    // With one instance already present, create hands that one back. The service passed in must be
    // gone by the time the call returns, or it would linger without an owner.
    EXPECT_EQ(notifications::MyLocalNotifications::create(
                  run->engine(), std::make_unique<Watched>(secondGone),
                  std::make_unique<notifications::NoActivities>()),
              local);
    EXPECT_TRUE(secondGone);
    EXPECT_EQ(notifications::MyPushMessages::create(
                  run->engine(), std::make_unique<notifications::LongPollPush>(channel()), s("1")),
              push);

    // the main screen is theirs only while it is loaded
    EXPECT_NE(push->schermata(), nullptr);
    EXPECT_EQ(local->schermata(), push->schermata());
    load("MenuQuiz");
    // Both components must let go of the main screen when it is unloaded; a pointer kept here
    // would refer to a destroyed screen.
    EXPECT_EQ(push->schermata(), nullptr);
    EXPECT_EQ(local->schermata(), nullptr);
    load("Main");
    EXPECT_NE(push->schermata(), nullptr);
}
