#pragma once

#include <QString>

namespace banks {

// What the user reads after "Errore! " when a request to the maker's web server failed: a short
// Italian sentence for the network layer's error (its own text, and the HTTP status when the
// server answered). The network's text itself goes to the log.
QString networkErrorText(const QString &error, int httpStatus);

} // namespace banks
