#pragma once

#include "core/Config.h"
#include "core/ServerForms.h"

#include <QString>
#include <optional>

// The contact message to the maker: its checks, its form and how its answer reads.
namespace mainmenu::contact {

// A message of this many characters or fewer (blanks counted) is too short.
inline constexpr int shortestRefused = 14;
// The longest message and address that go: at nine bytes a character once form-encoded (a
// three-byte UTF-8 character percent-encoded), the whole form stays under the server's 64 KiB.
inline constexpr int longestMessage = 7000;
inline constexpr int longestEmail = 254;

// The terms of the screen's boxes, shown through the localisation service's translation.
namespace texts {
inline const QString enterMessage = QStringLiteral("Inserire Il messaggio");
inline const QString messageTooShort = QStringLiteral("Messaggio troppo breve");
inline const QString messageTooLong
    = QStringLiteral("Messaggio troppo lungo: si possono inviare al massimo 7000 caratteri");
inline const QString emailTooLong
    = QStringLiteral("Indirizzo e-mail troppo lungo: al massimo 254 caratteri");
inline const QString withoutEmail = QStringLiteral(
    "Se vuoi una risposta è necessario inserire l'email. Continuare senza risposta?");
inline const QString sent = QStringLiteral("Messaggio Inviato");
inline const QString notSent
    = QStringLiteral("Messaggio Non Inviato, controllare la connessione dati");
} // namespace texts

// Why the typed texts cannot go (the term of its box), none when they can.
std::optional<QString> refusal(const QString &message, const QString &email);

// The form of the message: "messaggio_da_passare" ("Sistema Android - " and the trimmed
// message) and "email_da_passare" (the trimmed address), to the contact script of the maker's
// web server.
core::FormRequest postForm(const core::Config &config, const QString &message,
                           const QString &email);

} // namespace mainmenu::contact
