#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace wire {

// UTF-7 (RFC 2152) through the C library's iconv, so the server and the application read and
// write the download body with one codec. Throws std::invalid_argument for a text that is not
// valid UTF-16 (a lone surrogate), which no body may carry.
QByteArray encodeUtf7(const QString &text);

// std::nullopt when the bytes are not UTF-7 (for example raw bytes from 0x80 up): the caller
// then reads the body as UTF-8.
std::optional<QString> decodeUtf7(const QByteArray &bytes);

// std::nullopt when the bytes are not well-formed UTF-8.
std::optional<QString> decodeUtf8(const QByteArray &bytes);

} // namespace wire
