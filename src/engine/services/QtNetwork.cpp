#include "engine/services/QtNetwork.h"

#include "engine/log/Categories.h"
#include "engine/services/Tls.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>
#include <condition_variable>
#include <functional>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <pthread.h>
#include <thread>

namespace engine {

namespace {

// A reply keeps at most this much unread; the rest waits in the socket until it is read, so a
// body is held once, in the transfer (or its file), and counted as it grows. Qt 6.4 keeps to it
// for a GET only: the answer to a POST comes megabytes at a time, however large the buffer.
constexpr qint64 readBufferBytes = 256 * 1024;

QString errorText(QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::NoError)
        return {};
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return requestErrors::timedOut; // the transfer timeout: no progress for too long
    return reply->errorString();
}

// What came of a reply held to its limits.
struct Transfer {
    Body body;
    QString failure; // why it was aborted here; "" when it ended by itself
};

// Adds what arrived to the body: past what may be held in memory, the body moves into a
// temporary file and grows there. "" or why the transfer must stop.
QString receive(Transfer &transfer, const QByteArray &more, const RequestLimits &limits)
{
    if (transfer.body.size() + more.size() > limits.maxBodyBytes)
        return requestErrors::tooLarge;
    if (!transfer.body.inFile() && transfer.body.size() + more.size() > limits.maxBodyInMemory) {
        std::optional<Body> file = Body::inTemporaryFile();
        if (!file || !file->append(transfer.body.all()))
            return requestErrors::noRoom;
        transfer.body = std::move(*file);
    }
    return transfer.body.append(more) ? QString() : requestErrors::noRoom;
}

// Holds `reply` to `limits`: its body is read as it arrives and counted, its deadline runs in
// wall time from now, a declared length over the cap refuses it at its headers. Past either
// limit the reply is aborted. `ended` runs once, when the reply has finished either way.
void holdToLimits(QNetworkReply *reply, const RequestLimits &limits,
                  std::function<void(QNetworkReply *, Transfer &)> ended)
{
    auto transfer = std::make_shared<Transfer>();
    reply->setReadBufferSize(readBufferBytes);
    const auto stop = [reply, transfer](const QString &why) {
        if (reply->isFinished() || !transfer->failure.isEmpty())
            return;
        transfer->failure = why;
        transfer->body = Body();
        reply->abort();
    };

    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    QObject::connect(deadline, &QTimer::timeout, reply, [stop] { stop(requestErrors::timedOut); });
    deadline->start(limits.deadlineMs);

    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limits, stop] {
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        if (declared.isValid() && declared.toLongLong() > limits.maxBodyBytes)
            stop(requestErrors::tooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, limits, transfer, stop] {
        if (!transfer->failure.isEmpty())
            return;
        const QString failure = receive(*transfer, reply->readAll(), limits);
        if (!failure.isEmpty())
            stop(failure);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, limits, transfer, ended = std::move(ended)] {
                         if (transfer->failure.isEmpty() && reply->isOpen()) {
                             transfer->failure = receive(*transfer, reply->readAll(), limits);
                             if (!transfer->failure.isEmpty())
                                 transfer->body = Body();
                         }
                         const bool large = transfer->body.inFile();
                         ended(reply, *transfer);
#ifdef __GLIBC__
                         // What Qt's transfer thread read ahead of us (see readBufferBytes) goes
                         // back to the system, or the allocator would keep it for good.
                         if (large)
                             malloc_trim(0);
#endif
                     });
}

} // namespace

QtNetwork::QtNetwork(const NetworkSettings &settings)
    : settings(settings)
    , tls(tlsTrusting(settings.caFile, lcNet()))
{
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QNetworkRequest QtNetwork::prepare(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(settings.timeoutMs);
    if (url.scheme() == QLatin1String("https"))
        request.setSslConfiguration(tls);
    return request;
}

Request QtNetwork::track(QNetworkReply *reply, const RequestLimits &limits)
{
    auto state = std::make_shared<Request::State>();
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [state](qint64 received, qint64 total) {
                         if (total > 0)
                             state->progress = double(received) / double(total);
                     });
    holdToLimits(reply, limits, [state](QNetworkReply *ended, Transfer &transfer) {
        state->status = ended->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        state->body = std::move(transfer.body);
        state->error = transfer.failure.isEmpty() ? errorText(ended) : transfer.failure;
        if (state->error.isEmpty())
            state->progress = 1;
        else
            qCInfo(lcNet).noquote() << ended->url().toDisplayString() << "failed:" << state->error;
        state->done = true;
        ended->deleteLater();
    });
    return Request(state);
}

Request QtNetwork::get(const QUrl &url, const RequestLimits &limits)
{
    return track(manager.get(prepare(url)), limits);
}

Request QtNetwork::postForm(const QUrl &url, const wire::FormFields &fields,
                            const RequestLimits &limits)
{
    QNetworkRequest request = prepare(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    return track(manager.post(request, wire::encodeForm(fields)), limits);
}

BlockingReply QtNetwork::blockingGet(const QUrl &url, int timeoutMs)
{
    // The request runs on a thread of its own with its own manager and event loop, so the
    // main thread only waits, with a deadline, and no screen event is handled meanwhile. The
    // thread is ours: when the main thread gives up it asks the thread to stop, and the next
    // probe or the end of this object joins it, so none is left running at exit.
    struct Shared {
        std::mutex mutex;
        std::condition_variable ready;
        bool done = false;
        BlockingReply reply;
    };
    auto shared = std::make_shared<Shared>();
    QNetworkRequest request = prepare(url);
    request.setTransferTimeout(timeoutMs);
    const RequestLimits limits { timeoutMs, RequestLimits::page().maxBodyBytes };
    probe = std::jthread([shared, request, limits](std::stop_token stop) {
        pthread_setname_np(pthread_self(), "boravia-probe");
        BlockingReply result;
        {
            QEventLoop loop; // first: it gives this thread its event dispatcher
            QNetworkAccessManager manager;
            QNetworkReply *reply = manager.get(request);
            holdToLimits(reply, limits, [&result, &loop](QNetworkReply *ended, Transfer &t) {
                result.status = ended->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                result.body = t.body.all();
                result.error = t.failure.isEmpty() ? errorText(ended) : t.failure;
                loop.quit();
            });
            const std::stop_callback stopped(stop, [&loop] {
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            });
            if (!reply->isFinished())
                loop.exec();
            if (!reply->isFinished()) { // asked to stop: the caller has given up already
                QObject::disconnect(reply, &QNetworkReply::finished, nullptr, nullptr);
                reply->abort();
                result.error = requestErrors::timedOut;
            }
            delete reply;
        }
        std::lock_guard lock(shared->mutex);
        shared->reply = std::move(result);
        shared->done = true;
        shared->ready.notify_all();
    });

    std::unique_lock lock(shared->mutex);
    if (!shared->ready.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [&] { return shared->done; })) {
        probe.request_stop();
        BlockingReply late;
        late.error = requestErrors::timedOut;
        return late;
    }
    return shared->reply;
}

} // namespace engine
