#include "startup/RemoteConfig.h"

#include "core/Config.h"

namespace startup {

QUrl indirizzoDocumento(const core::Config &config)
{
    const QString scheme = QUrl(config.ParolaW).scheme() == QLatin1String("http")
        ? QStringLiteral("http")
        : QStringLiteral("https");
    return QUrl(scheme + QStringLiteral("://") + config.ServerHost
                + QLatin1String(percorsoDocumento));
}

} // namespace startup
