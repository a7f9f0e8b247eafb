/*
 * Gives status codes their phrases and plain-text answers, and turns request targets into decoded
 * paths.
 */
#include "Http.h"

const char *reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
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
    case 416:
        return "Range Not Satisfiable";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        // A status not listed still gets a phrase: errorAnswer(418) says "418 Error".
        return "Error";
    }
}

HttpAnswer errorAnswer(int status)
{
    HttpAnswer answer;
    answer.status = status;
    answer.contentType = "text/plain; charset=utf-8";
    answer.text = std::to_string(status) + ' ' + reasonPhrase(status) + '\n';
    return answer;
}

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string decodedPath(std::string_view target)
{
    // The query is cut off before decoding, so an escaped "%3F" stays in the path as a question
    // mark.
    target = target.substr(0, target.find('?'));
    std::string path;
    path.reserve(target.size());
    for (size_t i = 0; i < target.size(); ++i) {
        // Two characters must follow the percent sign; a "%4" at the end is copied as it is.
        const bool escape = target[i] == '%' && i + 2 < target.size();
        const int high = escape ? hexValue(target[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(target[i + 2]) : -1;
        // One test covers both digits, as low stays -1 when high is bad. "%2F" gives 2 * 16 + 15 =
        // 47, a slash.
        if (low >= 0) {
            path += char(high * 16 + low);
            // Skipping the digits means decoding once: "%2541" becomes "%41", not "A".
            i += 2;
        } else {
            path += target[i];
        }
    }
    return path;
}
