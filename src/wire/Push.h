#pragma once

#include "wire/Form.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace wire {

// The notification part of a push message: what a phone's system shows when the application is
// not in front.
struct PushNotification {
    QString title;
    QString body;
    bool operator==(const PushNotification &) const = default;
};

// A push message as the channel carries it: its number (messages are numbered from 1 in the
// order the maker stored them), the data pairs and an optional notification part.
struct PushMessage {
    qint64 id = 0;
    FormFields data;
    std::optional<PushNotification> notification;
    bool operator==(const PushMessage &) const = default;
};

// One message as a JSON object: {"id":3,"data":{"titolo":"Avviso"},"notification":{"title":
// "…","body":"…"}}; the data pairs as an object of texts, "notification" only when there is
// one.
QByteArray encodePushMessage(const PushMessage &message);
// std::nullopt unless it is such an object with a whole id of at least 1 (0 is accepted too
// when `withId` is false: a message not yet numbered). Data pairs come in key order; a value
// that is not a text is left out.
std::optional<PushMessage> decodePushMessage(const QByteArray &json, bool withId = true);

// The answer of a long poll: {"messages":[…]} in the order stored, an empty list when the wait
// ended without one.
QByteArray encodePushBatch(const QList<PushMessage> &messages);
// std::nullopt when the answer is not that shape or a message in it is unreadable.
std::optional<QList<PushMessage>> decodePushBatch(const QByteArray &json);

} // namespace wire
