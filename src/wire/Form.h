#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace wire {

using FormFields = QList<QPair<QString, QString>>;

// application/x-www-form-urlencoded, UTF-8. Every byte but the unreserved ones is
// percent-encoded, so "+", "&", "=" and spaces in a value arrive as they were typed.
QByteArray encodeForm(const FormFields &fields);

// The inverse; "+" reads as a space, as browsers send it. A field without "=" has the value "".
FormFields decodeForm(const QByteArray &body);

// As decodeForm, for input from outside: std::nullopt when a "%" is not followed by two hex
// digits or a decoded name or value is not UTF-8.
std::optional<FormFields> decodeFormStrict(const QByteArray &body);

// The value of the first field with this name; "" when absent.
QString formValue(const FormFields &fields, const QString &name);

} // namespace wire
