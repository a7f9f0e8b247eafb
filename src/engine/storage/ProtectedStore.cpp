/*
 * Stores typed values as text together with a keyed hash and hands the text back only when the
 * hash still matches. Setters format the value and pass it to seal(); getters call open(), which
 * recomputes the hash with sealOf() and yields a null string on any mismatch, and then parse the
 * text. Both sides must therefore build the hash input in the same way, or stored values read as
 * defaults.
 */
#include "engine/storage/ProtectedStore.h"

#include <QMessageAuthenticationCode>

namespace engine {

namespace {
// Entries are {"v": 1, "type": ..., "value": "<text>", "seal": "<base64 HMAC>"}.
constexpr int formatVersion = 1;
const QString versionField = QStringLiteral("v");
const QString typeField = QStringLiteral("type");
const QString valueField = QStringLiteral("value");
const QString sealField = QStringLiteral("seal");

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // Constant time, so the check tells nothing about how much of a forged seal was right.
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of each pair of bytes; it stays 0 only when all pairs are equal,
    // and the loop has no early exit.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

QByteArray ProtectedStore::sealOf(const QString &name, const char *type, const QString &value) const
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    mac.addData(QByteArrayLiteral("boravia-protected-") + QByteArray::number(formatVersion));
    // The order of the parts is part of the format. Name "a", type "int" and value "42" add
    // "1:a3:int2:42" after the prefix; lengths count UTF-8 bytes, not characters.
    for (const QByteArray &part : { name.toUtf8(), QByteArray(type), value.toUtf8() }) {
        // Length-prefixed parts, so no two different entries give the same input.
        mac.addData(QByteArray::number(part.size()) + ':');
        mac.addData(part);
    }
    return mac.result();
}

QString ProtectedStore::open(const QString &name, const char *type) const
{
    const QJsonValue stored = file.read().value(name);
    if (!stored.isObject())
        return {};
    const QJsonObject entry = stored.toObject();
    const QJsonValue value = entry.value(valueField);
    if (entry.value(versionField).toInt() != formatVersion
        || entry.value(typeField).toString() != QLatin1String(type) || !value.isString())
        return {};
    // Decoding stops at the first invalid character instead of skipping it. A missing seal decodes
    // to an empty array, which sameBytes() rejects by its size.
    const auto sealed = QByteArray::fromBase64Encoding(entry.value(sealField).toString().toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    // The seal is computed over the name and type the caller asked for, not over anything the
    // entry says about itself, so an entry copied to another key fails here.
    if (!sealed || !sameBytes(*sealed, sealOf(name, type, value.toString())))
        return {};
    QString text = value.toString();
    // A null result means "no valid value", so a stored empty string must come back empty but not
    // null; otherwise getString() would return the default for it.
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

bool ProtectedStore::seal(const QString &name, const char *type, const QString &value)
{
    return file.update(
        name,
        QJsonObject { { versionField, formatVersion },
                      { typeField, QLatin1String(type) },
                      { valueField, value },
                      { sealField, QString::fromLatin1(sealOf(name, type, value).toBase64()) } });
}

int ProtectedStore::getInt(const QString &name, int defaultValue) const
{
    bool ok = false;
    // A null string from open() does not parse as a number, so a failed seal and a malformed text
    // both end in the default.
    const int value = open(name, "int").toInt(&ok);
    return ok ? value : defaultValue;
}

float ProtectedStore::getFloat(const QString &name, float defaultValue) const
{
    bool ok = false;
    const float value = open(name, "float").toFloat(&ok);
    return ok ? value : defaultValue;
}

bool ProtectedStore::getBool(const QString &name, bool defaultValue) const
{
    const QString value = open(name, "bool");
    if (value == QLatin1String("1"))
        return true;
    if (value == QLatin1String("0"))
        return false;
    return defaultValue;
}

QString ProtectedStore::getString(const QString &name, const QString &defaultValue) const
{
    const QString value = open(name, "string");
    return value.isNull() ? defaultValue : value;
}

bool ProtectedStore::setInt(const QString &name, int value)
{
    return seal(name, "int", QString::number(value));
}

bool ProtectedStore::setFloat(const QString &name, float value)
{
    // Nine significant digits are enough for a float to survive the trip through text and back
    // unchanged.
    return seal(name, "float", QString::number(value, 'g', 9));
}

bool ProtectedStore::setBool(const QString &name, bool value)
{
    return seal(name, "bool", value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ProtectedStore::setString(const QString &name, const QString &value)
{
    return seal(name, "string", value);
}

bool ProtectedStore::deleteKey(const QString &name)
{
    return file.update(name, QJsonValue::Undefined);
}

} // namespace engine
