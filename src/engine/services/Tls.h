#pragma once

#include <QLoggingCategory>
#include <QSslConfiguration>
#include <QString>

namespace engine {

// The TLS settings of our requests: the system's trust, plus the certificates of a PEM file when
// one is named (the bundled local server's). Verification is never turned off. A file that gives
// no certificate is logged in the caller's category and adds nothing.
QSslConfiguration tlsTrusting(const QString &caFile, const QLoggingCategory &log);

} // namespace engine
