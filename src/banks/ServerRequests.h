#pragma once

#include "core/Config.h"
#include "engine/services/RequestLimits.h"
#include "wire/Form.h"

#include <QString>
#include <QUrl>

// The forms the question banks send to the maker's web server.
namespace banks {

struct FormRequest {
    QUrl address;
    wire::FormFields fields;
    engine::RequestLimits limits = engine::RequestLimits::page();
};

// The download of a competition year (materia "") or of one subject of it: "password",
// "concorso" and "materia", in this order, to ParolaW, within a large download's limits.
FormRequest richiestaBatteria(const core::Config &config, const QString &idConcorso,
                              const QString &idMateria);

// Where the one retry of a failed request goes: the same address, since the plain-HTTP one
// (NoSSL) would carry the download password in clear; the plain one only when the
// configuration allows it (AllowPlainHttpRetry).
QUrl indirizzoRiprova(const core::Config &config, const QUrl &address);

// An address on the maker's web server: the host of ServerHost, reached with the scheme of the
// download endpoint (https, unless the configuration points at a plain-HTTP server).
QUrl indirizzoServer(const core::Config &config, const QString &path);

inline const QString percorsoMessaggio
    = QStringLiteral("/APP_BORAVIA/invio-messaggio-boravia-zelto741.php");

// The report of a battery the server does not have: the download form plus the message and
// an empty e-mail address, to the contact endpoint, within a page's limits.
FormRequest segnalazioneBatteriaMancante(const core::Config &config, const QString &idConcorso,
                                         const QString &idMateria);

} // namespace banks
