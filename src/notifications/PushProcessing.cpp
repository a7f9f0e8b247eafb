/*
 * Turns an arriving push message into what the screen does with it, in two steps without shared
 * state. readPush() copies the known data keys into a record of its own, and processPush() weighs
 * that record against the application's build number. wholeNumber() serves the second step by
 * reading both sides of the version comparison strictly.
 */
#include "notifications/PushProcessing.h"

namespace notifications {

PushRecord readPush(const wire::PushMessage &message)
{
    PushRecord record;
    record.id = message.id;
    record.notification = message.notification;
    // The function and its parameter are lower-cased here because processPush() compares the
    // function with the lower-case "upgrade"; title, text and link keep their case.
    for (const auto &[key, value] : message.data) {
        const QString name = key.toLower();
        if (name == QLatin1String("titolo"))
            record.titolo = value;
        else if (name == QLatin1String("messaggio"))
            record.messaggio = value;
        else if (name == QLatin1String("link"))
            record.link = value;
        else if (name == QLatin1String("funzione"))
            record.funzione = value.toLower();
        else if (name == QLatin1String("parametro"))
            record.parametro = value.toLower();
    }
    return record;
}

std::optional<qint64> wholeNumber(const QString &text)
{
    const QString t = text.trimmed();
    // An empty text and a lone sign both end here, since no digit is left after the sign.
    qsizetype start = t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (start == t.size())
        return std::nullopt;
    for (qsizetype i = start; i < t.size(); ++i) {
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    // Digits alone can still overflow: 9223372036854775808 is one past the largest qint64, so ok
    // turns false.
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

PushOutcome processPush(const PushRecord &record, const QString &appVersion)
{
    PushOutcome outcome;
    outcome.link = record.link;
    outcome.funzione = record.funzione;
    outcome.parametro = record.parametro;
    if (record.funzione == funzioneUpgrade) {
        outcome.kind = PushOutcome::Kind::Show;
        outcome.titolo = record.titolo;
        outcome.testo = record.messaggio;
        if (record.parametro.isEmpty())
            return outcome;
        const auto wanted = wholeNumber(record.parametro);
        const auto version = wholeNumber(appVersion);
        // A fresh outcome is returned because the link, function and parameter were already copied
        // into the one above.
        if (!wanted || !version)
            return PushOutcome { PushOutcome::Kind::Stop, {}, {}, {}, {}, {} };
        // Equal counts as up to date: version 120 against parameter 120 clears the function, while
        // 119 keeps it for OK. The link stays in both cases.
        if (*version >= *wanted) {
            outcome.titolo = titoloAggiornata;
            outcome.testo.clear();
            outcome.funzione.clear();
            outcome.parametro.clear();
        }
        return outcome;
    }
    // One non-empty field is enough to leave the notification part out; the two sources are not
    // mixed.
    if (!record.titolo.isEmpty() || !record.messaggio.isEmpty()) {
        outcome.kind = PushOutcome::Kind::Show;
        outcome.titolo = record.titolo;
        outcome.testo = record.messaggio;
    } else if (record.notification) {
        outcome.kind = PushOutcome::Kind::Show;
        outcome.titolo = record.notification->title;
        outcome.testo = record.notification->body;
    }
    return outcome;
}

} // namespace notifications
