#pragma once

#include <QByteArray>
#include <QString>

// The connectivity probe reads the start of a public page known to carry a marker text.
namespace banks {

// What the probe's page fetch (GetHtmlFromUri) gives for an answer: for a status from 200 to 298,
// the first 80 characters of the body in a buffer of 80 (unfilled places hold NUL); "" for any
// other status, and for no answer (status 0).
QString GetHtmlFromUri(int status, const QByteArray &body);

// The probe holds when the page text is not empty and carries the marker.
bool probeRiuscito(const QString &html, const QString &marker);

} // namespace banks
