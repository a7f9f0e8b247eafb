#include "HttpService.h"

#include "wire/Form.h"

#include <cstdio>
#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

const std::string configPath = "/APP_BORAVIA/BORAVIA_MED.XML";
const std::string contactPath = "/APP_BORAVIA/invio-messaggio-boravia-zelto741.php";
const std::string errorReportPath = "/APP_BORAVIA/invio-errore-Boravia741.php";
const char *const plainText = "text/plain; charset=utf-8";

void answer(httplib::Response &response, int status, const std::string &body,
            const char *type = plainText)
{
    response.status = status;
    response.set_content(body, type);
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

// The form of a POST; answers 415 or 400 itself when there is none.
std::optional<wire::FormFields> readForm(const httplib::Request &request,
                                         httplib::Response &response)
{
    const QByteArray type
        = QByteArray::fromStdString(request.get_header_value("Content-Type")).trimmed().toLower();
    if (!type.isEmpty() && !type.startsWith("application/x-www-form-urlencoded")) {
        answer(response, 415, "the body must be an application/x-www-form-urlencoded form\n");
        return std::nullopt;
    }
    auto fields = wire::decodeFormStrict(QByteArray::fromStdString(request.body));
    if (!fields)
        answer(response, 400, "malformed form: a bad %-escape or text that is not UTF-8\n");
    return fields;
}

const char *reason(int status)
{
    switch (status) {
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 414:
        return "URI Too Long";
    case 415:
        return "Unsupported Media Type";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Error";
    }
}

} // namespace

HttpService::HttpService(const Settings &settings, const ContentStore &content,
                         ReportStore &reports, ConfigDocumentSource &config)
    : content(content)
    , reports(reports)
    , config(config)
    , parola(settings.parola.toStdString())
    , downloadPath(settings.downloadPath.toStdString())
    , probePath(settings.probePath.toStdString())
    // The probe reads only the first 80 characters: the marker comes first.
    , probeBody(settings.probeMarker.toStdString() + "\n<!-- Boravia: connectivity probe -->\n")
{
}

void HttpService::install(httplib::Server &server)
{
    server.Get(".*", [this](const httplib::Request &q, httplib::Response &r) { get(q, r); });
    server.Post(".*", [this](const httplib::Request &q, httplib::Response &r) { post(q, r); });
    const auto notAllowed = [](const httplib::Request &, httplib::Response &r) {
        r.set_header("Allow", "GET, HEAD, POST");
        answer(r, 405, "method not allowed\n");
    };
    server.Put(".*", notAllowed);
    server.Patch(".*", notAllowed);
    server.Delete(".*", notAllowed);
    server.Options(".*", notAllowed);
    server.set_error_handler([](const httplib::Request &, httplib::Response &r) {
        if (r.body.empty())
            r.set_content(std::to_string(r.status) + ' ' + reason(r.status) + '\n', plainText);
    });
    server.set_exception_handler(
        [](const httplib::Request &q, httplib::Response &r, std::exception_ptr error) {
            std::string what = "unknown exception";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                what = e.what();
            } catch (...) {
            }
            std::fprintf(stderr, "boravia-server: %s %s failed: %s\n", q.method.c_str(),
                         q.path.c_str(), what.c_str());
            answer(r, 500, "internal error\n");
        });
}

void HttpService::get(const httplib::Request &request, httplib::Response &response)
{
    const std::string &path = request.path;
    if (path == configPath) {
        answer(response, 200, *config.current(), "application/xml; charset=utf-8");
    } else if (path == probePath) {
        answer(response, 200, probeBody, "text/html; charset=utf-8");
    } else if (const std::string *png = content.picture(path)) {
        answer(response, 200, *png, "image/png");
    } else if (path == downloadPath || path == contactPath || path == errorReportPath) {
        response.set_header("Allow", "POST");
        answer(response, 405, "this address takes a POST form\n");
    } else {
        answer(response, 404, "not found\n");
    }
}

void HttpService::post(const httplib::Request &request, httplib::Response &response)
{
    const std::string &path = request.path;
    if (path == downloadPath) {
        download(request, response);
    } else if (path == contactPath) {
        report(request, response, true);
    } else if (path == errorReportPath) {
        report(request, response, false);
    } else if (path == configPath || path == probePath || content.picture(path)) {
        response.set_header("Allow", "GET, HEAD");
        answer(response, 405, "this address takes a GET\n");
    } else {
        answer(response, 404, "not found\n");
    }
}

void HttpService::download(const httplib::Request &request, httplib::Response &response)
{
    const auto form = readForm(request, response);
    if (!form)
        return;
    // A wrong password looks like a battery the server does not have: count 0.
    const bool allowed = samePassword(field(*form, "password"), parola);
    const std::string &body = allowed
        ? content.downloadBody(field(*form, "concorso"), field(*form, "materia"))
        : content.emptyBody();
    // The bodies are built once and live as long as the server: sent from where they are,
    // not copied per request (a 5,000-question body is about 1.7 MB).
    const std::string *bytes = &body;
    response.status = 200;
    response.set_content_provider(bytes->size(), "text/plain; charset=utf-7",
                                  [bytes](size_t offset, size_t length, httplib::DataSink &sink) {
                                      return sink.write(bytes->data() + offset, length);
                                  });
}

void HttpService::report(const httplib::Request &request, httplib::Response &response,
                         bool withDownloadFields)
{
    const auto form = readForm(request, response);
    if (!form)
        return;
    if (!hasField(*form, "messaggio_da_passare")) {
        answer(response, 400, "missing field messaggio_da_passare\n");
        return;
    }
    Report report;
    report.percorso = QString::fromStdString(request.path);
    report.messaggio = wire::formValue(*form, QStringLiteral("messaggio_da_passare"));
    report.email = wire::formValue(*form, QStringLiteral("email_da_passare"));
    if (withDownloadFields) {
        // The missing-battery report repeats the download form; its password is not kept.
        report.concorso = wire::formValue(*form, QStringLiteral("concorso"));
        report.materia = wire::formValue(*form, QStringLiteral("materia"));
    }
    try {
        reports.add(report);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "boravia-server: a report could not be stored: %s\n", e.what());
        answer(response, 503, "not stored, try again later\n");
        return;
    }
    answer(response, 200, "OK");
}
