/*
 * Joins the document's fixed path to the server address taken from the configuration.
 */
#include "startup/RemoteConfig.h"

#include "core/ServerForms.h"

namespace startup {

QUrl indirizzoDocumento(const core::Config &config)
{
    return core::serverAddress(config, QLatin1String(percorsoDocumento));
}

} // namespace startup
