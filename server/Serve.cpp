#include "Serve.h"

#include "BlockMessage.h"
#include "ConfigDocument.h"
#include "Content.h"
#include "ContentStore.h"
#include "HttpService.h"
#include "ReportStore.h"
#include "ServerDatabase.h"
#include "Settings.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <httplib.h>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>

namespace {

QString contentDatabase(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("contenuti.db"));
}

QString reportsDatabase(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("segnalazioni.db"));
}

std::unique_ptr<httplib::Server> makeServer(const ServeOptions &o)
{
    if (o.plainHttp)
        return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(QFile::encodeName(o.certFile).constData(),
                                                QFile::encodeName(o.keyFile).constData());
}

// A report line: fields by tabs, one report a line.
QString escaped(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

} // namespace

int serve(const ServeOptions &o)
{
    const Settings settings = readSettings(o.configFile);
    if (!QDir().mkpath(o.dataDir)) {
        std::fprintf(stderr, "boravia-server: cannot create %s\n", qPrintable(o.dataDir));
        return 1;
    }

    // The content database is rebuilt from the content folder at every start, so what is
    // served is always what content/ holds.
    try {
        content::buildServerDatabase(o.contentDir, contentDatabase(o.dataDir));
    } catch (const content::ContentError &e) {
        std::fprintf(stderr, "boravia-server: content refused: %s\n", e.what());
        return 1;
    }
    const ContentStore content(contentDatabase(o.dataDir), settings.picturesPath);
    ReportStore reports(reportsDatabase(o.dataDir));
    ConfigDocumentSource config(o.dataDir, settings.versioneDb);
    HttpService service(settings, content, reports, config);

    // SIGINT and SIGTERM are taken by one thread that stops the server; every other thread
    // (the pool's too, created later) inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN); // a client gone mid-answer is an error return, not a kill

    const std::unique_ptr<httplib::Server> server = makeServer(o);
    if (!server->is_valid()) {
        std::fprintf(stderr, "boravia-server: cannot use the certificate %s with the key %s\n",
                     qPrintable(o.certFile), qPrintable(o.keyFile));
        return 1;
    }
    const size_t threads = size_t(o.threads);
    server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server->set_read_timeout(o.readTimeoutSeconds, 0);
    server->set_write_timeout(10, 0);
    server->set_keep_alive_timeout(5);
    server->set_keep_alive_max_count(1000);
    server->set_payload_max_length(64 * 1024);
    int listening = -1;
    server->set_socket_options([&listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Answers go out in two writes (head, body): without this a keep-alive client waits
        // for the delayed ACK. Accepted sockets inherit it.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        listening = socket;
    });
    service.install(*server);

    const std::string host = o.host.toStdString();
    const int port = o.port == 0 ? server->bind_to_any_port(host)
                                 : (server->bind_to_port(host, o.port) ? o.port : -1);
    if (port <= 0) {
        std::fprintf(stderr, "boravia-server: cannot listen on %s:%d\n", host.c_str(), o.port);
        return 1;
    }
    // The library listens with a backlog of 5; many phones connecting at once need more.
    ::listen(listening, SOMAXCONN);

    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server->stop();
    });
    std::printf("boravia-server: %lld questions in %lld batteries\n"
                "boravia-server: listening on %s://%s:%d\n",
                qlonglong(content.questionCount()), qlonglong(content.batteryCount()),
                o.plainHttp ? "http" : "https", host.c_str(), port);
    std::fflush(stdout);

    const bool served = server->listen_after_bind();
    if (served) {
        // listen_after_bind() returned because of stop(): the stopper has finished.
        stopper.join();
    } else {
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    std::printf("boravia-server: stopped\n");
    return served ? 0 : 1;
}

int administer(const AdminOptions &o)
{
    if (o.command == QLatin1String("set-block")) {
        QDir().mkpath(o.dataDir);
        blockmessage::set(o.dataDir, o.text);
        std::printf("block message set: %s\n", qPrintable(o.text));
    } else if (o.command == QLatin1String("lift-block")) {
        blockmessage::lift(o.dataDir);
        std::printf("block message lifted\n");
    } else {
        const QString path = reportsDatabase(o.dataDir);
        if (!QFileInfo::exists(path)) {
            std::fprintf(stderr, "no reports yet: %s does not exist\n", qPrintable(path));
            return 0;
        }
        std::printf("id\tricevuto\tpercorso\tconcorso\tmateria\temail\tmessaggio\n");
        for (const Report &r : ReportStore::list(path)) {
            const QString line
                = QStringList { QString::number(r.id), r.ricevuto,         r.percorso,
                                escaped(r.concorso),   escaped(r.materia), escaped(r.email),
                                escaped(r.messaggio) }
                      .join(QLatin1Char('\t'));
            std::printf("%s\n", line.toUtf8().constData());
        }
    }
    return 0;
}
