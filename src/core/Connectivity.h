#pragma once

#include "core/Config.h"

#include <QByteArray>
#include <QString>

namespace engine {
class Network;
}

// The connectivity probe, asked before a download and before a question picture is fetched: it
// reads the start of a public page known to carry a marker text.
namespace core {

// What the probe's page fetch (GetHtmlFromUri) gives for an answer: for a status from 200 to 298,
// the first 80 characters of the body in a buffer of 80 (unfilled places hold NUL); "" for any
// other status, and for no answer (status 0).
QString GetHtmlFromUri(int status, const QByteArray &body);

// The probe holds when the page text is not empty and carries the marker.
bool probeSucceeded(const QString &html, const QString &marker);

// The probe itself: a blocking GET of ProbeUrl that gives up within 3 s, true when the page's
// first 80 characters carry ProbeMarker.
bool isInternetAvailable(engine::Network &network, const Config &config);

} // namespace core
