#pragma once

#include <QString>
#include <QStringList>

namespace engine {

// The device's web browser.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QString &address) = 0;
};

// Opens addresses with the desktop's browser.
class DesktopBrowser : public Browser {
public:
    void open(const QString &address) override;
};

// Writes down the addresses instead of opening them, for tests.
class RecordingBrowser : public Browser {
public:
    void open(const QString &address) override { opened.append(address); }
    QStringList opened;
};

} // namespace engine
