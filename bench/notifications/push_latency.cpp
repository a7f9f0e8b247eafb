// The push channel's delivery latency, end to end on loopback: boravia-server holding the
// application's long poll, messages stored one by one with the admin command, and the
// application's push service receiving them. Measured from the message's commit (its stored
// time in push.db) to its arrival in the application, and from the start of the admin command.
// Not a test: a timed command.
//   bench_push_latency BIN_DIR SOURCE_DIR [SENDS]
#include "PushStore.h"
#include "core/Config.h"
#include "engine/storage/DataFolder.h"
#include "notifications/LongPollPush.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Runs the event loop until done() holds or the limit passes. It polls without sleeping, so an
// arrival is noticed promptly. The last call to done() also accepts a condition met during the
// final pass.
template<class Done> bool waitFor(Done done, int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return done();
}

// Takes its own copy because it sorts. The percentile index is rounded down and capped at the last
// value: with 20 sends, the median is index 10 and p90 index 18. It needs at least one value.
void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * ms.size()))]; };
    std::printf("%-44s median %7.2f ms   p90 %7.2f ms   max %7.2f ms   (%zu sends)\n", what,
                at(0.5), at(0.9), ms.back(), ms.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BIN_DIR SOURCE_DIR [SENDS]\n", argv[0]);
        return 2;
    }
    const QString bin = QString::fromLocal8Bit(argv[1]);
    const QString source = QString::fromLocal8Bit(argv[2]);
    // Text that is not a number gives 0 from atoi and is raised to 1, so at least one message is
    // sent.
    const int sends = argc > 3 ? std::max(1, atoi(argv[3])) : 20;
    // Server and application keep separate folders. They are declared before the processes and the
    // push service, so they are removed after those are gone.
    QTemporaryDir serverData, appData;
    engine::DataFolder::setPath(appData.path());

    QProcess server;
    // The server's errors go straight to the terminal, while its standard output stays readable
    // here for the port.
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 lets the system pick a free port, which the server then prints.
    server.start(bin + QStringLiteral("/boravia-server"),
                 { QStringLiteral("--content"),
                   source + QStringLiteral("/tests/server/fixture/content"),
                   QStringLiteral("--data"), serverData.path(), QStringLiteral("--listen"),
                   QStringLiteral("127.0.0.1:0"), QStringLiteral("--config"),
                   source + QStringLiteral("/tests/server/fixture/boravia-test.ini"),
                   QStringLiteral("--http") });
    QByteArray out;
    int port = 0;
    static const QRegularExpression listening(QStringLiteral("listening on \\w+://[^:]+:(\\d+)"));
    while (!port && server.waitForReadyRead(30000)) {
        out += server.readAllStandardOutput();
        const auto match = listening.match(QString::fromUtf8(out));
        if (match.hasMatch())
            port = match.captured(1).toInt();
    }
    if (!port) {
        std::fprintf(stderr, "the server did not start\n");
        return 1;
    }

    notifications::PushChannelSettings settings;
    settings.url = QUrl(QStringLiteral("http://127.0.0.1:%1/push").arg(port));
    notifications::LongPollPush push(settings);
    bool ready = false;
    // The answer may come later through the event loop, so ready is awaited below.
    push.checkPrerequisites([&](const notifications::PushService::Status &s) { ready = s.met; });
    QList<std::pair<qint64, QDateTime>> arrivals;
    if (!waitFor([&] { return ready; }, 10000)) {
        std::fprintf(stderr, "the channel is not ready\n");
        return 1;
    }
    push.listen({}, [&](const wire::PushMessage &m) {
        // The arrival is stamped inside the callback, in UTC, to be compared with the stored time
        // after all the sends.
        arrivals.append({ m.id, QDateTime::currentDateTimeUtc() });
    });
    // The first message should meet a poll already in progress, not include the time to set one
    // up.
    waitFor([&] { return push.polling(); }, 10000);

    std::vector<double> fromCommit, fromCommand;
    for (int i = 0; i < sends; ++i) {
        QThread::msleep(50); // the application is waiting again
        // Taken before the command starts, so that growth of the list marks this message's
        // arrival.
        const qsizetype before = arrivals.size();
        QElapsedTimer command;
        command.start();
        QProcess admin;
        admin.start(bin + QStringLiteral("/boravia-server"),
                    { QStringLiteral("admin"), QStringLiteral("--data"), serverData.path(),
                      QStringLiteral("push"), QStringLiteral("--titolo"),
                      QStringLiteral("Messaggio %1").arg(i) });
        if (!waitFor([&] { return arrivals.size() > before; }, 5000)) {
            std::fprintf(stderr, "message %d did not arrive\n", i);
            return 1;
        }
        // Read before waiting for the command to end, so its exit is not counted; the start of its
        // process is.
        fromCommand.push_back(command.nsecsElapsed() / 1e6);
        // Destroying a QProcess that is still running would kill it.
        admin.waitForFinished();
        push.handled(arrivals.last().first);
    }
    // The commit times are read back only now, outside the timed sends, and paired with arrivals
    // by message id. If an id arrived twice, its first arrival counts.
    for (const PushStore::Listed &l : PushStore::list(serverData.filePath(PushStore::fileName()))) {
        const auto arrived = std::find_if(arrivals.begin(), arrivals.end(),
                                          [&](const auto &a) { return a.first == l.message.id; });
        const QDateTime stored = QDateTime::fromString(l.stored, Qt::ISODateWithMs);
        // Both times come from this machine's clock, in whole milliseconds: stored at .100 and
        // arrived at .112 gives 12.
        if (arrived != arrivals.end())
            fromCommit.push_back(double(stored.msecsTo(arrived->second)));
    }
    report("from the commit to the application", fromCommit);
    report("from the start of the admin command", fromCommand);
    // Listening stops first, so the server's exit does not break a poll in use.
    push.stopListening();
    server.terminate();
    server.waitForFinished();
    return 0;
}
