/*
 * Decides whether the network is usable by fetching one page and searching its start for the
 * marker, so an answer with other content there does not count.
 */
#include "core/Connectivity.h"

#include "engine/services/Network.h"

#include <QUrl>

namespace core {

namespace {
constexpr qsizetype bufferSize = 80;
constexpr int probeTimeoutMs = 3000;
} // namespace

QString GetHtmlFromUri(int status, const QByteArray &body)
{
    if (status < 200 || status > 298)
        return QString();
    QString buffer = QString::fromUtf8(body).left(bufferSize);
    // Padding makes an accepted answer non-empty even with no body, so "" stands only for a
    // refused status.
    buffer.resize(bufferSize, QChar(u'\0'));
    return buffer;
}

bool probeSucceeded(const QString &html, const QString &marker)
{
    return !html.isEmpty() && html.contains(marker);
}

bool isInternetAvailable(engine::Network &network, const Config &config)
{
    const engine::BlockingReply reply = network.blockingGet(QUrl(config.ProbeUrl), probeTimeoutMs);
    return probeSucceeded(GetHtmlFromUri(reply.status, reply.body), config.ProbeMarker);
}

} // namespace core
