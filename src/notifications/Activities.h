#pragma once

#include <QString>

namespace notifications {

// What Android starts an activity with.
struct Intent {
    static constexpr int FLAG_ACTIVITY_NEW_TASK = 0x10000000;

    QString action;
    QString data; // a URI
    QString category;
    int flags = 0;
};

// The system's activities (its settings pages among them).
class Activities {
public:
    virtual ~Activities() = default;
    // Throws when no activity can handle the intent.
    virtual void startActivity(const Intent &intent) = 0;
};

// A desktop has no activities: every start fails as Android's does for an intent that nothing
// handles.
class NoActivities : public Activities {
public:
    void startActivity(const Intent &intent) override;
};

} // namespace notifications
