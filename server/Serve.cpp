#include "Serve.h"

#include "BlockMessage.h"
#include "ConfigDocument.h"
#include "Content.h"
#include "ContentStore.h"
#include "HttpService.h"
#include "PushChannel.h"
#include "PushStore.h"
#include "ReportStore.h"
#include "ServerDatabase.h"
#include "Settings.h"
#include "Transport.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <pthread.h>
#include <sys/resource.h>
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

QString pushDatabase(const QString &dataDir)
{
    return QDir(dataDir).filePath(PushStore::fileName());
}

// Thousands of connections at once need as many descriptors as the system lets us have (a
// privileged server may raise its hard limit too).
void raiseFileLimit()
{
    constexpr rlim_t wanted = 65536;
    rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= wanted)
        return;
    rlimit raised { wanted, std::max(wanted, limit.rlim_max) };
    if (setrlimit(RLIMIT_NOFILE, &raised) != 0) {
        limit.rlim_cur = std::min(wanted, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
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
    // SIGINT and SIGTERM are taken by one thread that stops the server; every other thread
    // (the push channel's watch and the transport's, created later) inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN); // a client gone mid-answer is an error return, not a kill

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
    PushStore pushStore(pushDatabase(o.dataDir), PushStore::Durability::Normal);
    PushChannel push(pushStore, o.dataDir, std::chrono::seconds(o.pushHoldSeconds));
    HttpService service(settings, content, reports, config, push);

    raiseFileLimit();
    TransportOptions transport;
    transport.host = o.host.toStdString();
    transport.port = o.port;
    if (!o.plainHttp) {
        transport.certFile = QFile::encodeName(o.certFile).toStdString();
        transport.keyFile = QFile::encodeName(o.keyFile).toStdString();
    }
    transport.limits.requestTimeout = std::chrono::seconds(o.requestTimeoutSeconds);
    transport.limits.readTimeout = std::chrono::seconds(o.readTimeoutSeconds);
    transport.workerThreads = o.threads;
    std::optional<HttpTransport> server;
    try {
        server.emplace(service, transport);
    } catch (const std::runtime_error &e) {
        std::fprintf(stderr, "boravia-server: %s\n", e.what());
        return 1;
    }

    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server->stop();
    });
    std::printf("boravia-server: %lld questions in %lld batteries\n"
                "boravia-server: listening on %s://%s:%d\n",
                qlonglong(content.questionCount()), qlonglong(content.batteryCount()),
                o.plainHttp ? "http" : "https", transport.host.c_str(), server->port());
    std::fflush(stdout);

    server->run(); // until the stopper's stop()
    stopper.join();
    push.stopWatching(); // no wake may reach the held polls while they go
    server.reset();
    std::printf("boravia-server: stopped\n");
    return 0;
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
    } else if (o.command == QLatin1String("push")) {
        QDir().mkpath(o.dataDir);
        const qint64 id = PushStore(pushDatabase(o.dataDir)).add(o.push);
        // A running server sees the new message within a moment and hands it out.
        std::printf("push message %lld stored\n", qlonglong(id));
    } else if (o.command == QLatin1String("pushes")) {
        const QString path = pushDatabase(o.dataDir);
        if (!QFileInfo::exists(path)) {
            std::fprintf(stderr, "no push messages yet: %s does not exist\n", qPrintable(path));
            return 0;
        }
        std::printf("id\tstored\tdeliveries\tmessage\n");
        for (const PushStore::Listed &l : PushStore::list(path)) {
            wire::PushMessage shown = l.message;
            shown.id = 0;
            std::printf("%lld\t%s\t%lld\t%s\n", qlonglong(l.message.id), qPrintable(l.stored),
                        qlonglong(l.deliveries), wire::encodePushMessage(shown).constData());
        }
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
