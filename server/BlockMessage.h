#pragma once

#include <QString>

// The block message lives in DATA/messaggio-blocco.txt (UTF-8), written by the admin command
// while the server runs; no file means no block.
namespace blockmessage {

QString filePath(const QString &dataDir);

// Replaces the file atomically. Throws std::runtime_error.
void set(const QString &dataDir, const QString &text);
void lift(const QString &dataDir);

// The current text, "" when there is none.
QString read(const QString &dataDir);

} // namespace blockmessage
