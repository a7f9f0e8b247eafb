/*
 * Runs a thread that sleeps in poll on two descriptors, one for stopping and one for inotify, and
 * calls back when a matching file changes or the wait times out. The constructor opens both before
 * starting the thread, and the destructor signals, joins and only then closes them.
 */
#include "FolderWatch.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

FolderWatch::FolderWatch(const QString &folder, const QString &prefix,
                         std::chrono::milliseconds period, std::function<void()> changed)
{
    stopper = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    notify = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (notify >= 0
        && inotify_add_watch(notify, QFile::encodeName(folder).constData(),
                             IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE)
            < 0) {
        std::fprintf(stderr, "boravia-server: cannot watch %s (%s); checking every %lld ms\n",
                     qPrintable(folder), std::strerror(errno), qlonglong(period.count()));
        close(notify);
        // With -1 the thread polls the stopper alone and works by timeout.
        notify = -1;
    }
    thread = std::thread([this, name = QFile::encodeName(prefix).toStdString(), period,
                          changed = std::move(changed)] { run(name, period, changed); });
}

FolderWatch::~FolderWatch()
{
    const std::uint64_t one = 1;
    if (write(stopper, &one, sizeof one) != sizeof one)
        std::fprintf(stderr, "boravia-server: cannot stop the folder watch\n");
    // Joining waits for a callback in progress, so the object must not be destroyed from inside
    // `changed`: a thread cannot join itself.
    thread.join();
    if (notify >= 0)
        close(notify);
    close(stopper);
}

void FolderWatch::run(const std::string &prefix, std::chrono::milliseconds period,
                      const std::function<void()> &changed)
{
    pollfd waits[2] = { { stopper, POLLIN, 0 }, { notify, POLLIN, 0 } };
    const nfds_t count = notify >= 0 ? 2 : 1;
    for (;;) {
        const int ready = poll(waits, count, int(period.count()));
        if (ready < 0 && errno != EINTR)
            return;
        // Stopping comes first: a change that arrives together with it is not reported.
        if (waits[0].revents)
            return;
        bool ours = ready == 0; // the period is over
        if (count == 2 && (waits[1].revents & POLLIN)) {
            alignas(inotify_event) char events[4096];
            ssize_t size = 0;
            // The descriptor does not block, so read fails once the queue is drained. All events
            // read in one round lead to a single callback.
            while ((size = read(notify, events, sizeof events)) > 0) {
                for (ssize_t at = 0; at < size;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                    // An overflow event has no name but means that events were lost, so it counts
                    // as a match.
                    ours = ours
                        || (event->len > 0
                            && std::strncmp(event->name, prefix.c_str(), prefix.size()) == 0)
                        || (event->mask & IN_Q_OVERFLOW);
                    // Events vary in size: a fixed header, then len bytes of padded name.
                    at += ssize_t(sizeof(inotify_event) + event->len);
                }
            }
        }
        if (ours)
            changed();
    }
}
