#pragma once

#include <QDateTime>

namespace engine {

// What the screens ask of the device itself: the local date and time, and keeping the screen
// awake.
class Device {
public:
    virtual ~Device() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    virtual void setKeepAwake(bool on) { awake = on; }
    bool keepAwake() const { return awake; }

private:
    bool awake = false;
};

// A device whose clock stands where a test puts it.
class FixedDevice : public Device {
public:
    explicit FixedDevice(const QDateTime &at = QDateTime(QDate(2026, 1, 15), QTime(10, 0)))
        : at(at)
    {
    }
    QDateTime now() const override { return at; }
    void setNow(const QDateTime &value) { at = value; }

private:
    QDateTime at;
};

} // namespace engine
