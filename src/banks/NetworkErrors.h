#pragma once

#include <QString>

namespace banks {

// What the user reads after "Errore! " when a request to the maker's web server failed: a short
// Italian sentence for the network layer's error (its own text, and the HTTP status when the
// server answered). The network layer gives Qt's English texts for most failures, its own Italian
// ones for its limits; its text itself goes to the log.
QString networkErrorText(const QString &error, int httpStatus);

} // namespace banks
