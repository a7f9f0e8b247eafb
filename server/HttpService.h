#pragma once

#include "ConfigDocument.h"
#include "ContentStore.h"
#include "Http.h"
#include "PushChannel.h"
#include "ReportStore.h"
#include "Settings.h"

#include <string>

// The exchanges that the application makes, at their fixed paths, answered from the content
// store, the reports database and the push channel. Unknown paths get 404, a known path with the
// wrong method 405, a form that is not well formed 400; nothing that a client sends ends the
// server.
class HttpService {
public:
    HttpService(const Settings &settings, const ContentStore &content, ReportStore &reports,
                ConfigDocumentSource &config, PushChannel &push);

    // The answer to a whole request (HEAD is answered as GET; the transport drops the body).
    // May throw; the transport then answers 500.
    HttpAnswer answer(const HttpRequest &request);

    // Whether answering may wait for the disk (a report is committed before its "OK"), so
    // the transport answers it away from the threads that move bytes.
    bool mayBlock(const HttpRequest &request) const;

private:
    HttpAnswer get(const HttpRequest &request);
    HttpAnswer post(const HttpRequest &request);
    HttpAnswer download(const HttpRequest &request);
    HttpAnswer report(const HttpRequest &request, bool withDownloadFields);
    HttpAnswer registerToken(const HttpRequest &request);
    HttpAnswer poll(const HttpRequest &request);
    bool isPushPath(const std::string &path) const;

    const ContentStore &content;
    ReportStore &reports;
    ConfigDocumentSource &config;
    PushChannel &push;
    std::string parola;
    std::string downloadPath;
    std::string probePath;
    std::string probeBody;
    std::string pushRegisterPath;
    std::string pushPollPath;
};
