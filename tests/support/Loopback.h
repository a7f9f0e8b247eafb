#pragma once

#include "ServerProcess.h"
#include "core/Config.h"

#include <QString>

namespace fixture {

// `config` pointed at the test server listening on loopback `port`: its host, the downloads, the
// probe (with the marker of boravia-test.ini) and the server's password. `downloadPort`, when
// given, sends the downloads elsewhere (a proxy in front of the server, another server).
inline core::Config atLoopback(core::Config config, int port, int downloadPort = 0)
{
    const auto host = [](int p) { return QStringLiteral("127.0.0.1:%1").arg(p); };
    config.ServerHost = host(port);
    config.ParolaW = QStringLiteral("http://%1/APP_BORAVIA/scarica-batteria-boravia.php")
                         .arg(host(downloadPort > 0 ? downloadPort : port));
    config.ProbeUrl = QStringLiteral("http://%1/probe.html").arg(config.ServerHost);
    config.ProbeMarker = QStringLiteral("marcatore-di-prova");
    config.Parola = QString::fromUtf8(password());
    return config;
}

} // namespace fixture
