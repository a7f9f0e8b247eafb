/*
 * Turns typed reads and writes into JSON entries that carry a type tag beside the value. Getters
 * go through value() and setters through set(); nothing is cached here, so each read goes back to
 * the file.
 */
#include "engine/storage/PlainStore.h"

namespace engine {

namespace {
// Each entry is {"type": "int" | "float" | "string", "value": ...}.
const QString typeField = QStringLiteral("type");
const QString valueField = QStringLiteral("value");
} // namespace

QJsonValue PlainStore::value(const QString &key, const char *type) const
{
    const QJsonObject entry = file.read().value(key).toObject();
    // Tags must match exactly: a key written by setInt() reads as the default through getFloat().
    // A missing key gives an empty object, whose empty type matches none of the tags.
    if (entry.value(typeField).toString() != QLatin1String(type))
        return QJsonValue::Undefined;
    return entry.value(valueField);
}

bool PlainStore::set(const QString &key, const char *type, const QJsonValue &value)
{
    return file.update(key,
                       QJsonObject { { typeField, QLatin1String(type) }, { valueField, value } });
}

int PlainStore::getInt(const QString &key, int defaultValue) const
{
    const QJsonValue v = value(key, "int");
    // toInt() converts whole numbers in int range; a stored 2.5 gives the default.
    return v.isDouble() ? v.toInt(defaultValue) : defaultValue;
}

float PlainStore::getFloat(const QString &key, float defaultValue) const
{
    const QJsonValue v = value(key, "float");
    return v.isDouble() ? static_cast<float>(v.toDouble()) : defaultValue;
}

QString PlainStore::getString(const QString &key, const QString &defaultValue) const
{
    const QJsonValue v = value(key, "string");
    return v.isString() ? v.toString() : defaultValue;
}

bool PlainStore::hasKey(const QString &key) const
{
    return file.read().contains(key);
}

bool PlainStore::setInt(const QString &key, int value)
{
    return set(key, "int", value);
}

bool PlainStore::setFloat(const QString &key, float value)
{
    return set(key, "float", static_cast<double>(value));
}

bool PlainStore::setString(const QString &key, const QString &value)
{
    return set(key, "string", value);
}

bool PlainStore::deleteKey(const QString &key)
{
    // Undefined makes update() remove the entry; the file is rewritten even when the key was
    // absent.
    return file.update(key, QJsonValue::Undefined);
}

} // namespace engine
