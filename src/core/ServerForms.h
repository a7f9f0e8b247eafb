#pragma once

#include "core/Config.h"
#include "engine/loop/Step.h"
#include "engine/services/RequestLimits.h"
#include "wire/Form.h"

#include <QLoggingCategory>
#include <QString>
#include <QUrl>

namespace engine {
class Network;
class Request;
} // namespace engine

// The forms the application posts to the maker's web server: where they go, their one retry and
// how an accepting answer reads.
namespace core {

struct FormRequest {
    QUrl address;
    wire::FormFields fields;
    engine::RequestLimits limits = engine::RequestLimits::page();
};

// The contact script: it takes the user's messages and the report of a missing battery.
inline const QString messagePath
    = QStringLiteral("/APP_BORAVIA/invio-messaggio-boravia-zelto741.php");

// An address on the maker's web server: the host of ServerHost, reached with the scheme of the
// download endpoint (https, unless the configuration points at a plain-HTTP server).
QUrl serverAddress(const Config &config, const QString &path);

// Where the one retry of a failed request goes: the same address, since the plain-HTTP one
// (NoSSL) would carry the download password and the user's words in clear; the plain one only
// when the configuration allows it (AllowPlainHttpRetry).
QUrl retryAddress(const Config &config, const QUrl &address);

// Posts the form and, when that fails, logs "ERRORE WWWForm: " + the error in the caller's
// category and posts it once more to the retry address; reply is the last request.
engine::Step postWithRetry(engine::Network &network, const Config &config, FormRequest form,
                           engine::Request &reply, const QLoggingCategory &log);

// The server took the form: the request succeeded and the body is exactly "OK".
bool answeredOk(const engine::Request &reply);

} // namespace core
