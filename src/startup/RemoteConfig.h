#pragma once

#include <QUrl>

namespace core {
struct Config;
}

namespace startup {

inline constexpr auto percorsoDocumento = "/APP_BORAVIA/BORAVIA_MED.XML";

// The address of the remote configuration document on the maker's web server: https, unless
// the configuration points the download endpoint at a plain-HTTP server (a local test server).
QUrl indirizzoDocumento(const core::Config &config);

} // namespace startup
