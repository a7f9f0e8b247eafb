/*
 * Builds addresses on the web server and posts forms there, with a second attempt after a failure.
 * postWithRetry leaves its last request in the caller's reply, which answeredOk can then judge.
 */
#include "core/ServerForms.h"

#include "core/Names.h"
#include "engine/services/Network.h"

namespace core {

QUrl serverAddress(const Config &config, const QString &path)
{
    // Any scheme but http, a missing one included, gives https.
    const QString scheme = QUrl(config.ParolaW).scheme() == QLatin1String("http")
        ? QStringLiteral("http")
        : QStringLiteral("https");
    return QUrl(scheme + QStringLiteral("://") + config.ServerHost + path);
}

QUrl retryAddress(const Config &config, const QUrl &address)
{
    if (!config.AllowPlainHttpRetry)
        return address;
    return QUrl(NoSSL(address.toString()));
}

// form is held by the coroutine itself; the reference arguments must outlive both waits.
engine::Step postWithRetry(engine::Network &network, const Config &config, FormRequest form,
                           engine::Request &reply, const QLoggingCategory &log)
{
    reply = network.postForm(form.address, form.fields, form.limits);
    co_await reply;
    // Only a failed request is repeated, not an answer other than "OK".
    if (!reply.failed())
        co_return;
    qCInfo(log).noquote() << QStringLiteral("ERRORE WWWForm: ") + reply.error();
    reply = network.postForm(retryAddress(config, form.address), form.fields, form.limits);
    co_await reply;
}

bool answeredOk(const engine::Request &reply)
{
    // An exact comparison: "OK" followed by a line break is refused.
    return !reply.failed() && reply.bytes() == "OK";
}

} // namespace core
