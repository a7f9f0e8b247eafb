#pragma once

#include <QList>
#include <QString>

namespace core {

// A configuration file in the INI layout, each value exactly as written. QSettings reads
// "abc;def" as "abc" (a comment) and "abc, def" as a list; a scrambling key read short would
// make every stored answer unreadable. Here, in a UTF-8 file:
// - a line is "key=value", "[section]" (sections only group keys), blank, or a comment
//   starting with ";" or "#";
// - a value is the whole rest of the line after the first "=", blanks around it left out;
// - a value in double quotes keeps its blanks, with \" for a quote and \\ for a backslash.
// A line that cannot be read back whole (a quote left open, text after the closing quote,
// another escape, bytes that are not UTF-8, no "=") gives no entry and a problem.
struct IniFile {
    struct Entry {
        int line = 0;
        QString key;
        QString value;
    };
    struct Problem {
        int line = 0;
        QString text;
    };

    bool readable = false; // the file could be opened
    QList<Entry> entries; // in file order
    QList<Problem> problems;

    static IniFile read(const QString &path);
    static IniFile parse(const QByteArray &content);
};

} // namespace core
