#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <thread>

// Calls `changed`, from a thread of its own, soon after a file of `folder` whose name starts
// with `prefix` is written or replaced (inotify), and every `period` in any case, for a change
// inotify cannot see (a full event queue, a folder where it does not work).
class FolderWatch {
public:
    FolderWatch(const QString &folder, const QString &prefix, std::chrono::milliseconds period,
                std::function<void()> changed);
    ~FolderWatch();
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;

    // False when the folder could not be watched and only the period is left.
    bool watching() const { return notify >= 0; }

private:
    void run(const std::string &prefix, std::chrono::milliseconds period,
             const std::function<void()> &changed);

    int notify = -1;
    int stopper = -1;
    std::thread thread;
};
