#pragma once

#include "FolderWatch.h"
#include "Http.h"
#include "PushStore.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

// The server's end of the push channel: each application holds one long poll open, answered as
// soon as a message newer than the last it has is stored, or empty when its wait is over. The
// maker stores messages with the admin command, from another process: a watch on the data
// folder notices the new message and wakes every held poll.
class PushChannel {
public:
    // Watches the store's file in dataDir; a poll is held at most maxHold.
    PushChannel(PushStore &store, const QString &dataDir, std::chrono::seconds maxHold);
    ~PushChannel();

    // Tokens: 16 to 128 characters, letters, digits, "-" and "_".
    static bool isToken(const QString &token);

    void registerToken(const QString &token, bool fromFirst)
    {
        store.registerToken(token, fromFirst);
    }
    bool isRegistered(const QString &token) { return store.isRegistered(token); }

    // The answer to a poll of a registered token that has every message up to `after`: the
    // newer messages at once, or when one is stored within `hold` (at most maxHold), or none.
    std::shared_ptr<DeferredAnswer> poll(const QString &token, qint64 after,
                                         std::chrono::seconds hold);

    // Looks for a newer message and wakes the held polls when there is one.
    void checkForMessages();
    // Ends the watch (and so every wake) before the transport that holds the polls goes.
    void stopWatching() { watch.reset(); }

    std::chrono::seconds maxHold() const { return longest; }
    // How many polls are held now.
    std::size_t held();

private:
    class HeldPoll;
    void hold(const HeldPoll *poll, std::function<void()> wake);
    void release(const HeldPoll *poll);

    PushStore &store;
    std::chrono::seconds longest;
    std::atomic<qint64> newest { 0 };
    std::mutex lock;
    std::unordered_map<const HeldPoll *, std::function<void()>> waiting;
    std::unique_ptr<FolderWatch> watch; // last: it calls into the rest
};
