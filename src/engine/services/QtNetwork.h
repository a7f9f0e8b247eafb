#pragma once

#include "engine/services/Network.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <thread>

namespace engine {

struct NetworkSettings {
    // Every request fails after this long without progress (besides its own overall deadline).
    int timeoutMs = 20000;
    // A PEM file of certificates trusted besides the system's (the bundled local server's).
    QString caFile;
};

// Network over Qt Network. TLS is always verified; the CA file only adds trust.
class QtNetwork : public Network {
public:
    explicit QtNetwork(const NetworkSettings &settings = {});

    Request get(const QUrl &url, const RequestLimits &limits) override;
    Request postForm(const QUrl &url, const wire::FormFields &fields,
                     const RequestLimits &limits) override;
    BlockingReply blockingGet(const QUrl &url, int timeoutMs = 3000) override;

    const QSslConfiguration &tlsConfiguration() const { return tls; }

private:
    QNetworkRequest prepare(const QUrl &url) const;
    Request track(QNetworkReply *reply, const RequestLimits &limits);

    NetworkSettings settings;
    QSslConfiguration tls;
    QNetworkAccessManager manager;
    // The blocking probe's worker, asked to stop and joined by the next probe and at the end.
    std::jthread probe;
};

} // namespace engine
