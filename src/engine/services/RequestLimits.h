#pragma once

#include <QString>
#include <QtGlobal>

namespace engine {

// What one request may take. The deadline is wall time over the whole request, however slowly
// its answer trickles in; the body cap is what its answer may weigh. Past either, the request
// is aborted and fails with one of the texts below, short enough for a message box. A body
// that grows past what may be held in memory goes on, as it arrives, into a temporary file.
struct RequestLimits {
    int deadlineMs = 15000;
    qint64 maxBodyBytes = 1 << 20;
    qint64 maxBodyInMemory = maxBodyBytes;

    // A page, a document or the answer to a form: 15 s, 1 MiB, held in memory.
    static constexpr RequestLimits page() { return { 15000, qint64(1) << 20, qint64(1) << 20 }; }
    // A large download, such as a question battery (100,000 questions weigh about 35 MB):
    // 120 s, 256 MiB, of which at most 1 MiB in memory.
    static constexpr RequestLimits download()
    {
        return { 120000, qint64(256) << 20, qint64(1) << 20 };
    }
};

namespace requestErrors {
inline const QString timedOut = QStringLiteral("Tempo scaduto");
inline const QString tooLarge = QStringLiteral("Risposta troppo grande");
// The temporary file of a large body could not be written (a full storage).
inline const QString noRoom = QStringLiteral("Spazio esaurito sul dispositivo");
} // namespace requestErrors

} // namespace engine
