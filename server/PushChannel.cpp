/*
 * Keeps long polls waiting and wakes them when the newest message number in the store grows.
 * poll() hands out a HeldPoll, which enters the waiting map through onWake() and leaves it in its
 * destructor. The folder watch runs checkForMessages(), which calls the stored wakes; a wake
 * carries no message, and answer() reads the store again. The channel must outlive its polls,
 * which refer back to it.
 */
#include "PushChannel.h"

#include <QRegularExpression>

namespace {

// A poll that finds nothing is checked again every so often all the same (a wake inotify did
// not give).
constexpr std::chrono::milliseconds checkPeriod { 1000 };

} // namespace

class PushChannel::HeldPoll : public DeferredAnswer {
public:
    HeldPoll(PushChannel &channel, QString token, qint64 after, std::chrono::seconds hold)
        : channel(channel)
        , token(std::move(token))
        , after(after)
        , holdFor(hold)
    {
    }
    ~HeldPoll() override { channel.release(this); }

    std::chrono::milliseconds hold() const override { return holdFor; }
    void onWake(std::function<void()> wake) override { channel.hold(this, std::move(wake)); }

    std::optional<HttpAnswer> answer(bool last) override
    {
        const QList<wire::PushMessage> messages = channel.store.deliver(token, after);
        if (messages.isEmpty() && !last)
            return std::nullopt;
        // Reached with messages, or on the last call without any, when an empty batch is the
        // answer.
        HttpAnswer a;
        a.contentType = "application/json";
        a.text = wire::encodePushBatch(messages).toStdString();
        return a;
    }

private:
    PushChannel &channel;
    const QString token;
    const qint64 after;
    const std::chrono::seconds holdFor;
};

PushChannel::PushChannel(PushStore &store, const QString &dataDir, std::chrono::seconds maxHold)
    : store(store)
    , longest(maxHold)
    , newest(store.newest())
{
    watch = std::make_unique<FolderWatch>(dataDir, PushStore::fileName(), checkPeriod,
                                          [this] { checkForMessages(); });
}

PushChannel::~PushChannel()
{
    stopWatching();
}

bool PushChannel::isToken(const QString &token)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_-]{16,128}$"));
    return shape.match(token).hasMatch();
}

std::shared_ptr<DeferredAnswer> PushChannel::poll(const QString &token, qint64 after,
                                                  std::chrono::seconds hold)
{
    // With a longest hold of 60 seconds, a wish for 3600 becomes 60 and one for 0 stays 0.
    return std::make_shared<HeldPoll>(*this, token, after, std::clamp(hold, {}, longest));
}

void PushChannel::checkForMessages()
{
    const qint64 now = store.newest();
    // The exchange records the new number and yields the old one in a single step, so of two
    // simultaneous checks that see the same message only one wakes the polls.
    if (now <= newest.exchange(now))
        return;
    // The wakes run under this lock, so a wake must not destroy a poll or call hold() on the same
    // thread: both take the lock again.
    const std::lock_guard guard(lock);
    for (const auto &[poll, wake] : waiting)
        wake();
}

std::size_t PushChannel::held()
{
    const std::lock_guard guard(lock);
    return waiting.size();
}

void PushChannel::hold(const HeldPoll *poll, std::function<void()> wake)
{
    const std::lock_guard guard(lock);
    waiting[poll] = std::move(wake);
}

void PushChannel::release(const HeldPoll *poll)
{
    const std::lock_guard guard(lock);
    waiting.erase(poll);
}
