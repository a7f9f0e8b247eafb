#include "wire/Form.h"

#include <QUrl>

namespace wire {

namespace {
    QString decodeComponent(QByteArray component)
    {
        component.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(component));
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
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            fields.append({ decodeComponent(pair), QString() });
        else
            fields.append({ decodeComponent(pair.left(equals)), decodeComponent(pair.mid(equals + 1)) });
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
