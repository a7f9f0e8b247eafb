/*
 * Writes and reads form bodies as ordered lists of pairs, so repeated names are kept. Reading cuts
 * at "&", then at the first "=", and decodes each part only after that, so an escaped separator
 * stays inside its value. The lenient and the strict reader cut alike and differ in how they
 * decode a part.
 */
#include "wire/Form.h"

#include "wire/Encoding.h"

#include <QUrl>
#include <cctype>

namespace wire {

namespace {
QString decodeComponent(QByteArray component)
{
    // Must come before the percent decoding: a bare "+" becomes a space, while "%2B" turns into
    // "+" afterwards and stays one.
    component.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(component));
}
// fromPercentEncoding() reports no malformed escape, so the strict reader checks for them
// beforehand.
bool wellEscaped(const QByteArray &component)
{
    for (qsizetype i = 0; i < component.size(); ++i) {
        if (component[i] != '%')
            continue;
        // In "a%4" the "%" is at 1 and 1 + 2 reaches the size 3, so the cut escape is refused
        // before reading past the end.
        if (i + 2 >= component.size() || !isxdigit(uchar(component[i + 1]))
            || !isxdigit(uchar(component[i + 2])))
            return false;
        i += 2;
    }
    return true;
}

std::optional<QString> decodeComponentStrict(QByteArray component)
{
    if (!wellEscaped(component))
        return std::nullopt;
    component.replace('+', ' ');
    return decodeUtf8(QByteArray::fromPercentEncoding(component));
}
} // namespace

QByteArray encodeForm(const FormFields &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

FormFields decodeForm(const QByteArray &body)
{
    FormFields fields;
    for (const QByteArray &pair : body.split('&')) {
        // An empty body, a doubled "&" or one at the end adds no field.
        if (pair.isEmpty())
            continue;
        // Only the first "=" divides: "a=b=c" gives the name "a" and the value "b=c".
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            fields.append({ decodeComponent(pair), QString() });
        else
            fields.append(
                { decodeComponent(pair.left(equals)), decodeComponent(pair.mid(equals + 1)) });
    }
    return fields;
}

std::optional<FormFields> decodeFormStrict(const QByteArray &body)
{
    FormFields fields;
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        const auto name = decodeComponentStrict(equals < 0 ? pair : pair.left(equals));
        const auto value = decodeComponentStrict(equals < 0 ? QByteArray() : pair.mid(equals + 1));
        // One bad name or value refuses the whole body, not just its field.
        if (!name || !value)
            return std::nullopt;
        fields.append({ *name, *value });
    }
    return fields;
}

QString formValue(const FormFields &fields, const QString &name)
{
    for (const auto &[key, value] : fields)
        if (key == name)
            return value;
    return QString();
}

} // namespace wire
