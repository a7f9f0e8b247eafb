/*
 * Receives push messages and shows them one at a time, in order of arrival. Start() asks for the
 * prerequisites; their answer sets up analytics in any case, and listening only when they are met.
 * Each message is put in a queue and gets a step of its own, which waits for its turn and a free
 * main screen, fills the three public Push fields, shows the box and reports the message as
 * handled. MessaggioPushPendente acts on those fields at the next OK. Analytics events raised too
 * early are queued until the setup.
 */
#include "notifications/MyPushMessages.h"

#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "notifications/MainScreen.h"
#include "notifications/MyLocalNotifications.h"
#include "notifications/NotificationsLog.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace notifications {

namespace {

const QString eventoErroreInit = QStringLiteral("my_Errore_Init_Notifiche");

// The exception's type as written in C++ ("std::runtime_error").
QString typeName(const std::exception &ex)
{
    // The demangled name is allocated with malloc, hence the free() below, which accepts null.
    // When demangling fails, the raw type name is used instead.
    int status = 0;
    char *readable = abi::__cxa_demangle(typeid(ex).name(), nullptr, nullptr, &status);
    const QString name
        = QString::fromLatin1(status == 0 && readable ? readable : typeid(ex).name());
    std::free(readable);
    return name;
}

QString completionLine(const QString &operation, const PushService::Completion &completion)
{
    using State = PushService::Completion::State;
    // Any state other than Completed and Canceled reads as an error. A completed
    // "RequestPermission" carrying error 3 with text "x" gives "RequestPermission completed [3]
    // x".
    QString line = operation
        + (completion.state == State::Completed      ? QStringLiteral(" completed")
               : completion.state == State::Canceled ? QStringLiteral(" canceled.")
                                                     : QStringLiteral(" encounted an error."));
    for (const auto &error : completion.errors)
        line += QStringLiteral(" [%1] %2").arg(error.code).arg(error.text);
    return line;
}

} // namespace

MyPushMessages::MyPushMessages(engine::Engine &engine, std::unique_ptr<PushService> given,
                               QString version)
    : Component(engine.scheduler())
    , engine(engine)
    , service(std::move(given))
    , appVersion(std::move(version))
{
}

MyPushMessages::~MyPushMessages()
{
    // Steps go first, since they use the queue and the service. Listening is stopped only if it
    // was begun, which ready records.
    stopAllSteps();
    if (ready)
        service->stopListening();
}

MyPushMessages *MyPushMessages::create(engine::Engine &engine, std::unique_ptr<PushService> service,
                                       QString appVersion)
{
    return engine.keep(
        std::make_unique<MyPushMessages>(engine, std::move(service), std::move(appVersion)));
}

MyPushMessages *MyPushMessages::of(engine::Engine &engine)
{
    return engine.held<MyPushMessages>();
}

void MyPushMessages::Start()
{
    service->checkPrerequisites(
        [this](const PushService::Status &status) { onPrerequisites(status); });
}

void MyPushMessages::onPrerequisites(const PushService::Status &status)
{
    // Analytics keeps a local file and needs no channel: it is set up either way, so that the
    // events of a run without push messages are kept too.
    setupAnalytics();
    if (!status.met) {
        // Returning here leaves ready false, so the service is never asked to listen and the
        // destructor has nothing to stop.
        qCWarning(lcNotifications).noquote() << status.text;
        return;
    }
    qCInfo(lcNotifications).noquote() << status.text;
    service->listen(
        [this](const QString &token) { core::globalState(engine).TokenPushMessage = token; },
        [this](const wire::PushMessage &message) { onMessage(message); });
    // The answer is only logged: listening has already begun, and ready becomes true whatever the
    // user decides.
    service->requestPermission([](const PushService::Completion &completion) {
        qCInfo(lcNotifications).noquote()
            << completionLine(QStringLiteral("RequestPermission"), completion);
    });
    ready = true;
}

void MyPushMessages::setupAnalytics()
{
    // The guard keeps a second answer to the prerequisites from repeating the setup.
    if (analyticsReady)
        return;
    engine::Analytics &analytics = engine.analytics();
    analytics.setCollectionEnabled(true);
    analytics.setMinimumSessionDuration(durataMinimaSessione);
    analytics.setSessionTimeout(scadenzaSessione);
    // Events queued so far, such as a failed start of the local notifications, are logged after
    // the session settings are in place. The exchange empties the queue, so each is logged once.
    analyticsReady = true;
    for (const QString &event : std::exchange(queuedEvents, {}))
        analytics.logEvent(event);
}

void MyPushMessages::onMessage(const wire::PushMessage &message)
{
    // Read into the message's own record now: a message that comes while this one waits
    // cannot change what this one shows or opens.
    qCInfo(lcNotifications).noquote() << QStringLiteral("Push message %1 received").arg(message.id);
    // The record has to be in the queue before its step starts, because the step recognises its
    // turn by finding its id at the front.
    waiting.push_back(readPush(message));
    ++arrivals;
    if (message.notification) {
        if (MyLocalNotifications *local = MyLocalNotifications::of(engine))
            local->mostraSeAssente(*message.notification);
    }
    start(ElaboraMessaggio(message.id));
}

// With 7 and 8 waiting, the step of 8 is refused while 7 is at the front. Once 7 has been taken
// out, 8 still waits for the box of 7 to close; if 7 showed none, 8 goes ahead at its next check.
bool MyPushMessages::turnOf(qint64 id) const
{
    return mainScreen && !mainScreen->boxOnDisplay() && !waiting.empty()
        && waiting.front().id == id;
}

engine::Step MyPushMessages::ElaboraMessaggio(qint64 id)
{
    co_await engine::waitSeconds(attesa);
    while (!turnOf(id))
        co_await engine::waitSeconds(attesa);
    // Copied, because pop_front destroys the queued record while the rest of the step still needs
    // it.
    const PushRecord record = waiting.front();
    waiting.pop_front();
    const PushOutcome outcome = processPush(record, appVersion);
    // Overwritten by every message, with empty values too, so the next OK acts on the latest
    // message and not on something an earlier one left pending.
    LinkPush = outcome.link;
    FunzionePush = outcome.funzione;
    ParametroPush = outcome.parametro;
    if (outcome.kind == PushOutcome::Kind::Show)
        mostraMessaggio(outcome.titolo, outcome.testo);
    else if (outcome.kind == PushOutcome::Kind::Stop)
        qCInfo(lcNotifications).noquote()
            << QStringLiteral("Push message %1 dropped: \"upgrade\" needs whole numbers (\"%2\", "
                              "version \"%3\")")
                   .arg(record.id)
                   .arg(record.parametro, appVersion);
    // Reported for dropped messages as well, and only after the box was requested. A message still
    // waiting when the run ends is therefore not reported.
    service->handled(record.id);
}

void MyPushMessages::mostraMessaggio(const QString &t, const QString &m)
{
    // The step has already checked the screen; the test here serves direct callers, for whom the
    // text is dropped when no screen is set.
    if (mainScreen)
        mainScreen->Message1button(t, m, false);
}

void MyPushMessages::MessaggioPushPendente()
{
    // A link goes first and uses up this OK. If a message left both a link and a function, the
    // function waits for the following OK.
    if (!LinkPush.isEmpty()) {
        engine.browser().open(std::exchange(LinkPush, {})); // http and https only
        return;
    }
    if (FunzionePush.isEmpty())
        return;
    // The store address is read at the moment of the OK, not when the message came. A function
    // other than this one is cleared without effect.
    if (FunzionePush == funzioneUpgrade)
        engine.browser().open(core::globalState(engine).LinkAndroid);
    FunzionePush.clear();
}

void MyPushMessages::Analytics_my_Errore_Init_Notifiche()
{
    if (analyticsReady)
        engine.analytics().logEvent(eventoErroreInit);
    else
        queuedEvents.append(eventoErroreInit);
}

void MyPushMessages::LogCaughtException(const std::exception &ex)
{
    // A std::runtime_error saying "no activity" is recorded as "std::runtime_error: no activity",
    // the same text in both logs.
    const QString what = typeName(ex) + QStringLiteral(": ") + QString::fromUtf8(ex.what());
    qCWarning(lcNotifications).noquote() << what;
    engine::CrashLog &crashLog = engine.crashLog();
    crashLog.log(QStringLiteral("Eccezione Catturata con Try / Catch"));
    crashLog.recordException(what);
}

} // namespace notifications
