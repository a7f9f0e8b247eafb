#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace engine {

// The log files (diagnostic, crash, analytics) are capped by size: a line that would take one
// past its cap first moves it aside as "<file>.1", replacing the one kept before, and starts it
// afresh. A log thus never holds more than twice its cap of the data folder, and the latest
// lines are always kept.
class LogFiles {
public:
    static constexpr qint64 defaultCap = 1024 * 1024;
    static qint64 cap();
    static void setCap(qint64 bytes); // tests use small caps

    // The previous file of a log.
    static QString previousOf(const QString &path) { return path + QStringLiteral(".1"); }

    // Appends line and its line break to the log at path.
    static void append(const QString &path, const QByteArray &line);
    // The same for a log kept open for appending: it is reopened after a move aside.
    static void append(QFile &open, const QByteArray &line);
};

} // namespace engine
