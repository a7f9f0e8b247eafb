#pragma once

#include <QString>

namespace engine {

// The diagnostic log: every message of every logging category goes to stderr and, one line
// each, to a file (normally "boravia.log" in the data folder), capped and rotated by LogFiles.
// Tests read the lines back with LogCapture, or the file with messages().
class DiagnosticLog {
public:
    static void install(const QString &filePath);
    static void uninstall();
    static QString filePath();
    // The lines written to the file so far, without their time and category prefix.
    static QStringList messages();
    // The text that goes into the file for one message.
    static QString formatLine(const QString &category, const QString &message);
};

} // namespace engine
