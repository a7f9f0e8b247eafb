/*
 * Converts push messages to compact JSON and back, singly or as a batch. Both forms go through
 * toObject() and fromObject(), so a message has the same shape in either. The decoders parse the
 * text and leave the checks on each message to fromObject(); one refused message refuses its whole
 * batch.
 */
#include "wire/Push.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wire {

namespace {

QJsonObject toObject(const PushMessage &message)
{
    QJsonObject data;
    // A JSON object holds each key once, in sorted order: a repeated key keeps its last value, and
    // the order of message.data is not carried over.
    for (const auto &[key, value] : message.data)
        data.insert(key, value);
    QJsonObject object { { QStringLiteral("id"), message.id }, { QStringLiteral("data"), data } };
    // Without a notification the key is left out, which fromObject() reads back as none.
    if (message.notification)
        object.insert(QStringLiteral("notification"),
                      QJsonObject { { QStringLiteral("title"), message.notification->title },
                                    { QStringLiteral("body"), message.notification->body } });
    return object;
}

std::optional<PushMessage> fromObject(const QJsonValue &value, bool withId)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    // A JSON number is a double: a whole number within 2^53 is read exactly.
    const double number = id.toDouble(-1);
    // A missing or non-numeric id fails isDouble(); 3.5 fails because the cast cuts it to 3; 0
    // passes only when withId is false.
    if (!id.isDouble() || number != double(qint64(number)) || number < (withId ? 1 : 0)
        || number > 9007199254740992.0)
        return std::nullopt;
    // The data object is required, though it may be empty.
    const QJsonValue data = object.value(QLatin1String("data"));
    if (!data.isObject())
        return std::nullopt;
    PushMessage message;
    message.id = qint64(number);
    const QJsonObject pairs = data.toObject();
    for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
        if (pair.value().isString())
            message.data.append({ pair.key(), pair.value().toString() });
    }
    // Absent and null both mean no notification; any other value that is not an object, such as a
    // text, refuses the message.
    const QJsonValue notification = object.value(QLatin1String("notification"));
    if (notification.isObject()) {
        const QJsonObject part = notification.toObject();
        // A title or body that is missing or not a text becomes "" and does not refuse the
        // message.
        message.notification = PushNotification { part.value(QLatin1String("title")).toString(),
                                                  part.value(QLatin1String("body")).toString() };
    } else if (!notification.isUndefined() && !notification.isNull()) {
        return std::nullopt;
    }
    return message;
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray encodePushMessage(const PushMessage &message)
{
    return compact(toObject(message));
}

std::optional<PushMessage> decodePushMessage(const QByteArray &json, bool withId)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    // If the JSON is an array, object() is empty and fromObject() refuses it for want of an id.
    return fromObject(document.object(), withId);
}

QByteArray encodePushBatch(const QList<PushMessage> &messages)
{
    QJsonArray list;
    for (const PushMessage &message : messages)
        list.append(toObject(message));
    // With no messages the key is still written, as an empty array, because decodePushBatch()
    // requires it.
    return compact(QJsonObject { { QStringLiteral("messages"), list } });
}

std::optional<QList<PushMessage>> decodePushBatch(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue list = document.object().value(QLatin1String("messages"));
    if (!list.isArray())
        return std::nullopt;
    QList<PushMessage> messages;
    for (const QJsonValue &item : list.toArray()) {
        // Messages in a batch must already be numbered, so an id of 0 refuses the batch.
        auto message = fromObject(item, true);
        if (!message)
            return std::nullopt;
        messages.append(std::move(*message));
    }
    return messages;
}

} // namespace wire
