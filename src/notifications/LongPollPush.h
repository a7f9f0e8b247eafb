#pragma once

#include "notifications/PushService.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace notifications {

struct PushChannelSettings {
    // The channel's base address: the token is registered at url/register, and one request
    // stays open at url/poll. Empty: the channel is not configured.
    QUrl url;
    // The longest the server may hold a poll; the request itself gives up 15 s later.
    int waitSeconds = 25;
    // Certificates trusted besides the system's (the bundled local server's).
    QString caFile;
    int registerTimeoutMs = 10000;
    // The pause after a failure doubles from the first to the longest (each within ±20 %, so
    // that applications cut off together do not come back together).
    int firstRetryMs = 1000;
    int longestRetryMs = 60000;
};

// The push service over our own channel to the maker's server: the token this installation made
// at its first start (kept in the plain store), registered with the server, and one long poll
// open at a time, answered by the server as soon as a message is due. Nothing runs between the
// answers: no timer ticks while a poll is open. A failed poll is tried again after a pause that
// grows; the number of the last message handed to the screen is kept in the plain store, so a
// message is neither lost nor shown twice across restarts.
class LongPollPush : public QObject, public PushService {
    Q_OBJECT
public:
    explicit LongPollPush(PushChannelSettings settings);
    ~LongPollPush() override;

    // Configured (an http or https address) and reachable (the registration answered).
    void checkPrerequisites(std::function<void(const Status &)> done) override;
    void listen(TokenHandler onToken, MessageHandler onMessage) override;
    void stopListening() override;
    // Nothing to ask on this platform: completes at once.
    void requestPermission(std::function<void(const Completion &)> done) override;
    void handled(qint64 id) override;

    QString token() const { return ownToken; }
    // A poll is open now.
    bool polling() const { return current && isPoll; }
    // The pause before the next try after a failure; 0 when none is pending.
    int pendingRetryMs() const { return retry.isActive() ? retry.interval() : 0; }
    int failures() const { return failedInARow; }

private:
    QNetworkReply *post(const QString &path, const QList<QPair<QString, QString>> &fields,
                        int timeoutMs);
    // again: registered before, with a server that has since lost its data.
    void registerToken(bool again, std::function<void(const QString &error)> done);
    void poll();
    void pollFinished(QNetworkReply *reply);
    void failed(const QString &error);
    void forgetReply();

    PushChannelSettings settings;
    QSslConfiguration tls;
    QNetworkAccessManager manager;
    QString ownToken;
    QPointer<QNetworkReply> current;
    bool isPoll = false;
    bool listening = false;
    TokenHandler tokenHandler;
    MessageHandler messageHandler;
    qint64 received = 0; // the newest message this run has
    QSet<qint64> inHand; // received since the channel last started afresh, not yet handled
    QTimer retry;
    int failedInARow = 0;
};

} // namespace notifications
