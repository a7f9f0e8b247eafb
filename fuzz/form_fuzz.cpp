// The server's form reader: the first line is the Content-Type, the rest the body. What it
// accepts encodes back to the same fields.
#include "FormRequest.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype newline = input.indexOf('\n');
    HttpRequest request;
    request.method = "POST";
    request.path = "/APP_BORAVIA/invio-errore-Boravia741.php";
    request.contentType = (newline < 0 ? QByteArray() : input.left(newline)).toStdString();
    request.body = input.mid(newline + 1).toStdString();
    const auto form = readForm(request);
    if (const auto *fields = std::get_if<wire::FormFields>(&form))
        fuzz::check(wire::decodeFormStrict(wire::encodeForm(*fields)) == *fields,
                    "decodeFormStrict(encodeForm(fields)) == fields");
    else
        fuzz::check(std::get<HttpAnswer>(form).status == 400
                        || std::get<HttpAnswer>(form).status == 415,
                    "a refused form is a 400 or a 415");
    return 0;
}
