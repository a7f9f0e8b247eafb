/*
 * Reduces a fetched page to a fixed-length text and looks for a marker in it.
 */
#include "banks/Connectivity.h"

namespace banks {

namespace {
constexpr qsizetype bufferSize = 80;
}

QString GetHtmlFromUri(int status, const QByteArray &body)
{
    if (status < 200 || status > 298)
        return QString();
    // Decoding before cutting keeps multi-byte characters whole; a marker beyond character 80 is
    // not found.
    QString buffer = QString::fromUtf8(body).left(bufferSize);
    buffer.resize(bufferSize, QChar(u'\0'));
    return buffer;
}

bool probeRiuscito(const QString &html, const QString &marker)
{
    return !html.isEmpty() && html.contains(marker);
}

} // namespace banks
