/*
 * Turns a POST body into form fields or into the answer that refuses it. The media type is checked
 * before the body is decoded, so a wrong type gives 415 even when the body is malformed too.
 */
#include "FormRequest.h"

#include <QByteArray>

bool isFormType(std::string_view contentType)
{
    const QByteArray type = QByteArray(contentType.data(), qsizetype(contentType.size()))
                                .split(';')
                                .constFirst()
                                .trimmed()
                                .toLower();
    // An empty type passes only without a semicolon: "" is taken as a form, "; charset=UTF-8" is
    // not.
    return type.isEmpty() ? contentType.find(';') == std::string_view::npos
                          : type == "application/x-www-form-urlencoded";
}

std::variant<wire::FormFields, HttpAnswer> readForm(const HttpRequest &request)
{
    HttpAnswer refusal;
    refusal.contentType = "text/plain; charset=utf-8";
    if (!isFormType(request.contentType)) {
        refusal.status = 415;
        refusal.text = "the body must be an application/x-www-form-urlencoded form\n";
        return refusal;
    }
    auto fields = wire::decodeFormStrict(QByteArray::fromStdString(request.body));
    if (!fields) {
        refusal.status = 400;
        refusal.text = "malformed form: a bad %-escape or text that is not UTF-8\n";
        return refusal;
    }
    return std::move(*fields);
}
