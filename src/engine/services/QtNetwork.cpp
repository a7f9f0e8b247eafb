#include "engine/services/QtNetwork.h"

#include "engine/log/Categories.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QTimer>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace engine {

namespace {
QString errorText(QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::NoError)
        return {};
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return QStringLiteral("Request timed out");
    return reply->errorString();
}

// What arrived; nothing once the reply was aborted (it is closed then).
QByteArray bodyOf(QNetworkReply *reply)
{
    return reply->isOpen() ? reply->readAll() : QByteArray();
}
} // namespace

QtNetwork::QtNetwork(const NetworkSettings &settings)
    : settings(settings)
    , tls(QSslConfiguration::defaultConfiguration())
{
    if (!settings.caFile.isEmpty()) {
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(settings.caFile);
        if (certificates.isEmpty())
            qCWarning(lcNet).noquote() << "No certificate could be read from" << settings.caFile;
        else
            tls.addCaCertificates(certificates);
    }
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

Request QtNetwork::track(QNetworkReply *reply)
{
    auto state = std::make_shared<Request::State>();
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [state](qint64 received, qint64 total) {
                         if (total > 0)
                             state->progress = double(received) / double(total);
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply, [state, reply] {
        state->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        state->body = bodyOf(reply);
        state->error = errorText(reply);
        if (state->error.isEmpty())
            state->progress = 1;
        else
            qCInfo(lcNet).noquote() << reply->url().toDisplayString() << "failed:" << state->error;
        state->done = true;
        reply->deleteLater();
    });
    return Request(state);
}

Request QtNetwork::get(const QUrl &url)
{
    return track(manager.get(prepare(url)));
}

Request QtNetwork::postForm(const QUrl &url, const wire::FormFields &fields)
{
    QNetworkRequest request = prepare(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    return track(manager.post(request, wire::encodeForm(fields)));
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
    probe = std::jthread([shared, request, timeoutMs](std::stop_token stop) {
        pthread_setname_np(pthread_self(), "boravia-probe");
        BlockingReply result;
        {
            QNetworkAccessManager manager;
            QEventLoop loop;
            QNetworkReply *reply = manager.get(request);
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
            const std::stop_callback stopped(stop, [&loop] {
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            });
            loop.exec();
            if (reply->isFinished()) {
                result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                result.body = bodyOf(reply);
                result.error = errorText(reply);
            } else {
                reply->abort();
                result.error = QStringLiteral("Request timed out");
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
        late.error = QStringLiteral("Request timed out");
        return late;
    }
    return shared->reply;
}

} // namespace engine
