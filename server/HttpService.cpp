#include "HttpService.h"

#include "FormRequest.h"
#include "wire/Form.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <optional>

namespace {

const std::string configPath = "/APP_BORAVIA/BORAVIA_MED.XML";
const std::string contactPath = "/APP_BORAVIA/invio-messaggio-boravia-zelto741.php";
const std::string errorReportPath = "/APP_BORAVIA/invio-errore-Boravia741.php";
const char *const plainText = "text/plain; charset=utf-8";

HttpAnswer answer(int status, std::string text, const char *type = plainText)
{
    HttpAnswer a;
    a.status = status;
    a.contentType = type;
    a.text = std::move(text);
    return a;
}

HttpAnswer notAllowed(const char *allow, std::string text)
{
    HttpAnswer a = answer(405, std::move(text));
    a.allow = allow;
    return a;
}

// Compares digests, so neither the content nor the length of the password shows in the time
// the comparison takes.
bool samePassword(const std::string &given, const std::string &expected)
{
    unsigned char a[EVP_MAX_MD_SIZE];
    unsigned char b[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(given.data(), given.size(), a, &size, EVP_sha256(), nullptr)
        || !EVP_Digest(expected.data(), expected.size(), b, &size, EVP_sha256(), nullptr))
        return false;
    return CRYPTO_memcmp(a, b, size) == 0;
}

bool hasField(const wire::FormFields &fields, const char *name)
{
    for (const auto &field : fields)
        if (field.first == QLatin1String(name))
            return true;
    return false;
}

std::string field(const wire::FormFields &fields, const char *name)
{
    return wire::formValue(fields, QString::fromLatin1(name)).toStdString();
}

} // namespace

HttpService::HttpService(const Settings &settings, const ContentStore &content,
                         ReportStore &reports, ConfigDocumentSource &config, PushChannel &push)
    : content(content)
    , reports(reports)
    , config(config)
    , push(push)
    , parola(settings.parola.toStdString())
    , downloadPath(settings.downloadPath.toStdString())
    , probePath(settings.probePath.toStdString())
    // The probe reads only the first 80 characters: the marker comes first.
    , probeBody(settings.probeMarker.toStdString() + "\n<!-- Boravia: connectivity probe -->\n")
    , pushRegisterPath(settings.pushPath.toStdString() + "/register")
    , pushPollPath(settings.pushPath.toStdString() + "/poll")
{
}

HttpAnswer HttpService::answer(const HttpRequest &request)
{
    if (request.method == "GET" || request.method == "HEAD")
        return get(request);
    if (request.method == "POST")
        return post(request);
    if (request.method == "PUT" || request.method == "PATCH" || request.method == "DELETE"
        || request.method == "OPTIONS")
        return notAllowed("GET, HEAD, POST", "method not allowed\n");
    return errorAnswer(400);
}

bool HttpService::mayBlock(const HttpRequest &request) const
{
    return request.method == "POST"
        && (request.path == contactPath || request.path == errorReportPath
            || isPushPath(request.path));
}

bool HttpService::isPushPath(const std::string &path) const
{
    return path == pushRegisterPath || path == pushPollPath;
}

HttpAnswer HttpService::get(const HttpRequest &request)
{
    const std::string &path = request.path;
    if (path == configPath) {
        HttpAnswer a = ::answer(200, std::string(), "application/xml; charset=utf-8");
        a.text = *config.current();
        return a;
    }
    if (path == probePath)
        return ::answer(200, probeBody, "text/html; charset=utf-8");
    if (const std::string *png = content.picture(path)) {
        HttpAnswer a = ::answer(200, std::string(), "image/png");
        a.shared = png;
        return a;
    }
    if (path == downloadPath || path == contactPath || path == errorReportPath || isPushPath(path))
        return notAllowed("POST", "this address takes a POST form\n");
    return ::answer(404, "not found\n");
}

HttpAnswer HttpService::post(const HttpRequest &request)
{
    const std::string &path = request.path;
    if (path == downloadPath)
        return download(request);
    if (path == contactPath)
        return report(request, true);
    if (path == errorReportPath)
        return report(request, false);
    if (path == pushRegisterPath)
        return registerToken(request);
    if (path == pushPollPath)
        return poll(request);
    if (path == configPath || path == probePath || content.picture(path))
        return notAllowed("GET, HEAD", "this address takes a GET\n");
    return ::answer(404, "not found\n");
}

HttpAnswer HttpService::download(const HttpRequest &request)
{
    auto form = readForm(request);
    if (auto *refusal = std::get_if<HttpAnswer>(&form))
        return std::move(*refusal);
    const auto &fields = std::get<wire::FormFields>(form);
    // A wrong password looks like a battery the server does not have: count 0.
    const bool allowed = samePassword(field(fields, "password"), parola);
    HttpAnswer a = ::answer(200, std::string(), "text/plain; charset=utf-7");
    // The bodies are built once and live as long as the server: sent from where they are,
    // not copied per request (a 5,000-question body is about 1.7 MB).
    a.shared = allowed ? &content.downloadBody(field(fields, "concorso"), field(fields, "materia"))
                       : &content.emptyBody();
    return a;
}

HttpAnswer HttpService::report(const HttpRequest &request, bool withDownloadFields)
{
    auto form = readForm(request);
    if (auto *refusal = std::get_if<HttpAnswer>(&form))
        return std::move(*refusal);
    const auto &fields = std::get<wire::FormFields>(form);
    if (!hasField(fields, "messaggio_da_passare"))
        return ::answer(400, "missing field messaggio_da_passare\n");
    Report report;
    report.percorso = QString::fromStdString(request.path);
    report.messaggio = wire::formValue(fields, QStringLiteral("messaggio_da_passare"));
    report.email = wire::formValue(fields, QStringLiteral("email_da_passare"));
    if (withDownloadFields) {
        // The missing-battery report repeats the download form; its password is not kept.
        report.concorso = wire::formValue(fields, QStringLiteral("concorso"));
        report.materia = wire::formValue(fields, QStringLiteral("materia"));
    }
    try {
        reports.add(report);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "boravia-server: a report could not be stored: %s\n", e.what());
        return ::answer(503, "not stored, try again later\n");
    }
    return ::answer(200, "OK");
}

namespace {

// A whole number from `low` to `high` written in plain digits, or nothing.
std::optional<qint64> wholeNumber(const QString &text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    const bool digits = !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (!ok || !digits || n < low || n > high)
        return std::nullopt;
    return n;
}

} // namespace

HttpAnswer HttpService::registerToken(const HttpRequest &request)
{
    auto form = readForm(request);
    if (auto *refusal = std::get_if<HttpAnswer>(&form))
        return std::move(*refusal);
    const auto &fields = std::get<wire::FormFields>(form);
    const QString token = wire::formValue(fields, QStringLiteral("token"));
    if (!PushChannel::isToken(token))
        return ::answer(400, "token: 16 to 128 letters, digits, - or _\n");
    // again=1: the application was registered before and this server no longer knows it (its
    // data was reset): every message it has now is news to the application.
    push.registerToken(token,
                       wire::formValue(fields, QStringLiteral("again")) == QLatin1String("1"));
    return ::answer(200, "OK");
}

// token, after (the last message the application has, 0 for none) and wait (the seconds it
// waits for an answer; held at most the channel's longest hold).
HttpAnswer HttpService::poll(const HttpRequest &request)
{
    auto form = readForm(request);
    if (auto *refusal = std::get_if<HttpAnswer>(&form))
        return std::move(*refusal);
    const auto &fields = std::get<wire::FormFields>(form);
    const QString token = wire::formValue(fields, QStringLiteral("token"));
    const auto after = wholeNumber(wire::formValue(fields, QStringLiteral("after")), 0,
                                   std::numeric_limits<qint64>::max());
    const auto wait = wholeNumber(wire::formValue(fields, QStringLiteral("wait")), 0, 3600);
    if (!PushChannel::isToken(token) || !after || !wait)
        return ::answer(400, "a poll needs token, after and wait (whole seconds)\n");
    // An unknown token (a server whose data was reset): the application registers again.
    if (!push.isRegistered(token))
        return ::answer(404, "unknown token: register first\n");
    HttpAnswer held;
    held.deferred = push.poll(token, *after, std::chrono::seconds(*wait));
    return held;
}
