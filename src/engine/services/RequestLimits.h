#pragma once

#include <QString>
#include <QtGlobal>

namespace engine {

// What one request may take. The deadline is wall time over the whole request, however slowly
// its answer trickles in; the body cap is what its answer may weigh. Past either, the request
// is aborted and fails with one of the texts below, short enough for a message box.
struct RequestLimits {
    int deadlineMs = 15000;
    qint64 maxBodyBytes = 1 << 20;

    // A page, a document or the answer to a form: 15 s, 1 MiB.
    static constexpr RequestLimits page() { return { 15000, qint64(1) << 20 }; }
    // A large download, such as a question battery (100,000 questions weigh about 35 MB):
    // 120 s, 256 MiB.
    static constexpr RequestLimits download() { return { 120000, qint64(256) << 20 }; }
};

namespace requestErrors {
inline const QString timedOut = QStringLiteral("Tempo scaduto");
inline const QString tooLarge = QStringLiteral("Risposta troppo grande");
} // namespace requestErrors

} // namespace engine
