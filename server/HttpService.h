#pragma once

#include "ConfigDocument.h"
#include "ContentStore.h"
#include "ReportStore.h"
#include "Settings.h"

#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

// The exchanges that the application makes, at their fixed paths, answered from the content
// store and the reports database. Unknown paths get 404, a known path with the wrong method
// 405, a form that is not well formed 400; nothing that a client sends ends the server.
class HttpService {
public:
    HttpService(const Settings &settings, const ContentStore &content, ReportStore &reports,
                ConfigDocumentSource &config);

    // Installs the handlers and the error answers on a server.
    void install(httplib::Server &server);

private:
    void get(const httplib::Request &request, httplib::Response &response);
    void post(const httplib::Request &request, httplib::Response &response);
    void download(const httplib::Request &request, httplib::Response &response);
    void report(const httplib::Request &request, httplib::Response &response,
                bool withDownloadFields);

    const ContentStore &content;
    ReportStore &reports;
    ConfigDocumentSource &config;
    std::string parola;
    std::string downloadPath;
    std::string probePath;
    std::string probeBody;
};
