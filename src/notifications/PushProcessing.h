#pragma once

#include "wire/Push.h"

#include <QString>
#include <optional>

namespace notifications {

inline const QString funzioneUpgrade = QStringLiteral("upgrade");
inline const QString titoloAggiornata
    = QStringLiteral("Applicazione aggiornata all'ultima versione");

// A push message read for the screen when it arrives: its own title, text, link and function,
// so that a message that comes later cannot change what this one shows or does.
struct PushRecord {
    qint64 id = 0;
    QString titolo;
    QString messaggio;
    QString link;
    QString funzione; // lower-cased
    QString parametro; // lower-cased
    std::optional<wire::PushNotification> notification;
};

// The data keys compared lower-cased ("Titolo" is "titolo"), a later pair overwriting an
// earlier one of the same key; other keys are left out.
PushRecord readPush(const wire::PushMessage &message);

// What showing a message comes to: a box, nothing, or a stop (an "upgrade" whose version cannot
// be read), and the action it leaves for the next OK on the main screen (LinkPush, FunzionePush,
// ParametroPush).
struct PushOutcome {
    enum class Kind { Show, Nothing, Stop };
    Kind kind = Kind::Nothing;
    QString titolo;
    QString testo;
    QString link;
    QString funzione;
    QString parametro;
};

// The rules of a message on a given application version (its build number, read as a whole
// number). "upgrade" with a parameter: on a version at least as high, the box says the
// application is up to date and OK leaves the store alone; on a lower one the message's own
// title and text (even both empty), and OK opens the store. A parameter or version that is not
// a whole number stops the message: nothing shown, nothing left for OK. Any other message shows
// its title and text, or else its notification part, or else nothing (its link still waits
// for OK).
PushOutcome processPush(const PushRecord &record, const QString &appVersion);

// A whole number in decimal digits, with an optional sign and surrounding spaces; nothing for
// anything else ("1.2", "12a", "", a number past 64 bits).
std::optional<qint64> wholeNumber(const QString &text);

} // namespace notifications
