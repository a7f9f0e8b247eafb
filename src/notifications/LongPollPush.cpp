/*
 * Receives push messages by long polling: it registers a token, then keeps one request open that
 * the server answers when it has messages, and asks again after each answer. At most one request
 * is current, and starting another drops it. Two numbers track progress: received moves when a
 * message is delivered, the stored LastPushMessage when handled reports it done, so a restart asks
 * again from the last stored one. Failures lead to a retry after a growing pause, and
 * stopListening ends the cycle.
 */
#include "notifications/LongPollPush.h"

#include "core/Preferences.h"
#include "engine/services/Tls.h"
#include "notifications/NotificationsLog.h"
#include "wire/Form.h"

#include <QNetworkReply>
#include <QRandomGenerator>

namespace notifications {

using core::Preferenze;
namespace Pref = core::Pref;

namespace {

// Added to the server's waiting time, so that an uneventful poll is answered by the server before
// the client gives up: a wait of 60 s gives a limit of 75 s.
constexpr int pollMarginMs = 15000;

bool usable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

// 128 random bits from the system's source, as 32 hex digits.
QString newToken()
{
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toHex());
}

// Empty means success. The order matters: running out of transfer time shows up as a cancelled
// operation, a failure without any HTTP status is a connection error, and whatever is left is
// judged by its status, so a 500 reads "status 500".
QString errorOf(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return QStringLiteral("no answer in time");
    if (reply->error() != QNetworkReply::NoError && status == 0)
        return reply->errorString();
    if (status != 200)
        return QStringLiteral("status %1").arg(status);
    return {};
}

} // namespace

// tls is built from settings and not from given, which has been moved from by then. Members are
// initialised in the order of their declaration, so settings must stay declared before tls.
LongPollPush::LongPollPush(PushChannelSettings given)
    : settings(std::move(given))
    , tls(engine::tlsTrusting(settings.caFile, lcNotifications()))
{
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    retry.setSingleShot(true);
    connect(&retry, &QTimer::timeout, this, [this] {
        if (listening)
            poll();
    });

    // The token identifies this installation across runs, so a new one is made only when none is
    // stored. If it cannot be stored, it still serves for this run.
    ownToken = Preferenze::getString(Pref::TokenPushMessage);
    if (ownToken.isEmpty()) {
        ownToken = newToken();
        if (!Preferenze::setString(Pref::TokenPushMessage, ownToken))
            qCWarning(lcNotifications) << "The push token could not be kept: a new one next time";
    }
    // Starts from the last handled message, so one that was delivered but not handled before the
    // program ended is asked for again.
    received = Preferenze::getInt(Pref::LastPushMessage);
}

LongPollPush::~LongPollPush()
{
    forgetReply();
}

void LongPollPush::forgetReply()
{
    if (!current)
        return;
    QNetworkReply *reply = current;
    // Abort emits finished at once. Clearing current and disconnecting first keeps a dropped
    // request from running pollFinished or a registration's callback.
    current = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

QNetworkReply *LongPollPush::post(const QString &path, const QList<QPair<QString, QString>> &fields,
                                  int timeoutMs)
{
    QUrl url = settings.url;
    // The path is added to the one configured: a url ending in "/push" gives "/push/poll". The
    // caller takes charge of the returned reply.
    url.setPath(url.path() + path);
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    if (url.scheme() == QLatin1String("https"))
        request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    return manager.post(request, wire::encodeForm(fields));
}

void LongPollPush::checkPrerequisites(std::function<void(const Status &)> done)
{
    if (!usable(settings.url)) {
        const Status status { false,
                              QStringLiteral("push channel not configured (PushUrl \"%1\")")
                                  .arg(settings.url.toString()) };
        // Reported from the event loop, so done is never called before this method returns. The
        // other branch uses the registration itself as the test of whether the server can be
        // reached.
        QTimer::singleShot(0, this, [done, status] { done(status); });
        return;
    }
    registerToken(false, [this, done](const QString &error) {
        done(error.isEmpty() ? Status { true,
                                        QStringLiteral("push channel ready at ")
                                            + settings.url.toDisplayString() }
                             : Status { false,
                                        QStringLiteral("push channel unreachable at %1: %2")
                                            .arg(settings.url.toDisplayString(), error) });
    });
}

void LongPollPush::registerToken(bool again, std::function<void(const QString &error)> done)
{
    // Drops a running poll or registration; a registration dropped this way never calls its done.
    forgetReply();
    QList<QPair<QString, QString>> fields { { QStringLiteral("token"), ownToken } };
    if (again)
        fields.append({ QStringLiteral("again"), QStringLiteral("1") });
    current = post(QStringLiteral("/register"), fields, settings.registerTimeoutMs);
    isPoll = false;
    QNetworkReply *reply = current;
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
        // Cleared before done runs, because done may start a poll that sets current anew. The
        // reply can still be read after deleteLater, since it is deleted only once control is back
        // in the event loop.
        current = nullptr;
        reply->deleteLater();
        done(errorOf(reply));
    });
}

void LongPollPush::listen(TokenHandler onToken, MessageHandler onMessage)
{
    tokenHandler = std::move(onToken);
    messageHandler = std::move(onMessage);
    listening = true;
    QTimer::singleShot(0, this, [this] {
        // stopListening may have been called between listen and this turn of the loop.
        if (!listening)
            return;
        if (tokenHandler)
            tokenHandler(ownToken);
        poll();
    });
}

void LongPollPush::stopListening()
{
    listening = false;
    retry.stop();
    forgetReply();
}

void LongPollPush::requestPermission(std::function<void(const Completion &)> done)
{
    QTimer::singleShot(0, this, [done] { done(Completion {}); });
}

void LongPollPush::poll()
{
    // Ensures a single open poll, whichever path led here: listen, the retry timer, a finished
    // batch or a new registration.
    forgetReply();
    current = post(QStringLiteral("/poll"),
                   { { QStringLiteral("token"), ownToken },
                     { QStringLiteral("after"), QString::number(received) },
                     { QStringLiteral("wait"), QString::number(settings.waitSeconds) } },
                   settings.waitSeconds * 1000 + pollMarginMs);
    isPoll = true;
    QNetworkReply *reply = current;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { pollFinished(reply); });
}

void LongPollPush::pollFinished(QNetworkReply *reply)
{
    current = nullptr;
    reply->deleteLater();
    if (!listening)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 404) {
        // The server no longer knows this token (its data was reset): register again, for every
        // message it has now, and start from its first.
        qCInfo(lcNotifications) << "The push channel forgot this installation: registering again";
        // The memory, the numbers in hand and the stored value are reset together. With 40 still
        // in received, a server counting again from 1 would have its first 40 messages skipped as
        // old.
        received = 0;
        inHand.clear();
        Preferenze::setInt(Pref::LastPushMessage, 0);
        registerToken(true, [this](const QString &error) {
            if (!error.isEmpty())
                failed(error);
            else if (listening)
                poll();
        });
        return;
    }
    const QString error = errorOf(reply);
    if (!error.isEmpty()) {
        failed(error);
        return;
    }
    const auto messages = wire::decodePushBatch(reply->readAll());
    if (!messages) {
        failed(QStringLiteral("an answer that is not a list of messages"));
        return;
    }
    if (failedInARow > 0)
        qCInfo(lcNotifications) << "Push channel back";
    failedInARow = 0;
    for (const wire::PushMessage &message : *messages) {
        // With received at 7, a batch of 6, 7 and 8 delivers only 8. This relies on the numbers
        // rising within a batch.
        if (message.id <= received)
            continue; // had already
        received = message.id;
        // Noted before the handler is called, so that the handler may call handled for this
        // message straight away.
        inHand.insert(message.id);
        if (messageHandler)
            messageHandler(message);
        // The handler may have stopped the channel. The rest of the batch is left undelivered, and
        // since received has not passed those messages, a later poll asks for them again.
        if (!listening)
            return;
    }
    poll();
}

void LongPollPush::failed(const QString &error)
{
    ++failedInARow;
    // The pause doubles with each failure in a row: from 1000 ms it goes 1000, 2000, 4000 and so
    // on up to longestRetryMs. The 64-bit value and the limit of 20 doublings keep the shift from
    // overflowing before the cap applies.
    const qint64 doubled = qint64(settings.firstRetryMs) << std::min(failedInARow - 1, 20);
    const int pause = int(std::min<qint64>(doubled, settings.longestRetryMs));
    // Spreads the pause between 80 and 120 percent, so 2000 ms becomes 1600 to 2400. It follows
    // the cap, so a pause can exceed longestRetryMs by up to a fifth.
    const int jittered = int(pause * (0.8 + 0.4 * QRandomGenerator::global()->generateDouble()));
    qCInfo(lcNotifications).noquote() << QStringLiteral("Push channel: %1; trying again in %2 s")
                                             .arg(error)
                                             .arg(jittered / 1000.0);
    retry.start(std::max(1, jittered));
}

void LongPollPush::handled(qint64 id)
{
    if (!inHand.remove(id))
        return; // from before the channel started afresh
    // The stored number only grows here: if 9 is handled before 8, it stays 9.
    if (id > Preferenze::getInt(Pref::LastPushMessage)
        && !Preferenze::setInt(Pref::LastPushMessage, int(id)))
        qCWarning(lcNotifications) << "The number of the last push message could not be kept";
}

} // namespace notifications
