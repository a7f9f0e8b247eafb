/*
 * Combines a text with a repeating key by XOR into a new string of equal length.
 */
#include "core/Scrambling.h"

namespace core {

QString EncryptDecrypt(const QString &value, const QString &key)
{
    // A null value also comes back as an empty, non-null string.
    if (value.isEmpty())
        return QStringLiteral("");
    // Without this return the modulo below would divide by zero.
    if (key.isEmpty())
        return value;
    QString result(value.size(), Qt::Uninitialized);
    const QChar *in = value.constData();
    const QChar *k = key.constData();
    QChar *out = result.data();
    for (qsizetype i = 0; i < value.size(); ++i)
        out[i] = QChar(char16_t(in[i].unicode() ^ k[i % key.size()].unicode()));
    return result;
}

} // namespace core
