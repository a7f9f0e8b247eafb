#pragma once

#include <string>
#include <string_view>

// A request as the service sees it, whatever library carried it: the method, the path with its
// %-escapes decoded and without the query, the media type and the whole body.
struct HttpRequest {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
};

// An answer. Its body is either its own text or bytes that live as long as the server (a
// download body, a picture), sent from where they are.
struct HttpAnswer {
    int status = 200;
    std::string contentType;
    std::string allow; // the Allow header of a 405, empty otherwise
    std::string text;
    const std::string *shared = nullptr;

    std::string_view body() const { return shared ? std::string_view(*shared) : text; }
};

// The status line's reason phrase.
const char *reasonPhrase(int status);

// The answer to a request refused before it reached the service: "413 Payload Too Large".
HttpAnswer errorAnswer(int status);

// The path of a request target: the part before "?" with its %-escapes decoded ("+" stays);
// an escape that is not two hex digits stays as it is.
std::string decodedPath(std::string_view target);
