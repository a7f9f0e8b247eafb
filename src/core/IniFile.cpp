/*
 * Turns INI text into numbered entries and problems, line by line. read() loads the whole file and
 * hands it to parse(), which passes quoted values on to unquoted(). A bad line is recorded and
 * skipped, so the lines after it are still read.
 */
#include "core/IniFile.h"

#include <QFile>
#include <QStringDecoder>
#include <optional>

namespace core {

namespace {

// The text inside the quotes of a quoted value, or nothing when it is not whole.
std::optional<QString> unquoted(const QString &value, QString &why)
{
    QString text;
    // Starts at 1, after the opening quote. The caller has trimmed the value, so a closing quote
    // must be its last character.
    for (qsizetype i = 1; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('"')) {
            if (i != value.size() - 1) {
                why = QStringLiteral("text after the closing quote");
                return std::nullopt;
            }
            return text;
        }
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end gets a null QChar, which fails both tests below, so
            // nothing is read past the end.
            const QChar next = i + 1 < value.size() ? value[i + 1] : QChar();
            if (next != QLatin1Char('"') && next != QLatin1Char('\\')) {
                why = QStringLiteral("a backslash that is neither \\\" nor \\\\");
                return std::nullopt;
            }
            text += next;
            ++i;
            continue;
        }
        text += c;
    }
    why = QStringLiteral("a quote left open");
    return std::nullopt;
}

} // namespace

IniFile IniFile::parse(const QByteArray &content)
{
    IniFile ini;
    ini.readable = true;
    QByteArray bytes = content;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int number = int(n + 1);
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder does its work on the conversion to QString, so hasError() means something
        // only after this line. Trimming also drops the "\r" of Windows line ends.
        const QString line = QString(utf8.decode(lines[n])).trimmed();
        if (utf8.hasError()) {
            ini.problems.append({ number, QStringLiteral("not UTF-8 text") });
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                ini.problems.append({ number, QStringLiteral("a section without its \"]\"") });
            continue;
        }
        // Only the first "=" splits: "a=b=c" gives key "a" and value "b=c".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            ini.problems.append({ number, QStringLiteral("not key=value") });
            continue;
        }
        const QString key = line.left(equals).trimmed();
        QString value = line.mid(equals + 1).trimmed();
        if (key.isEmpty()) {
            ini.problems.append({ number, QStringLiteral("a value without its key") });
            continue;
        }
        if (value.startsWith(QLatin1Char('"'))) {
            QString why;
            const std::optional<QString> inside = unquoted(value, why);
            if (!inside) {
                ini.problems.append(
                    { number, QStringLiteral("%1 cannot be read back whole: %2").arg(key, why) });
                continue;
            }
            value = *inside;
        }
        // A repeated key is kept as a further entry; choosing between them is left to the reader
        // of the list.
        ini.entries.append({ number, key, value });
    }
    return ini;
}

IniFile IniFile::read(const QString &path)
{
    QFile file(path);
    // The default result has readable false, whereas an empty file gives readable true and no
    // entries.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

} // namespace core
