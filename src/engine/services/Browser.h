#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace engine {

// The device's web browser. Every address the application opens (links in labels, the
// screens' own addresses, links that arrive in messages) goes through open(), which lets
// through only absolute http and https addresses: a link is never a way to run script
// (javascript:), read local files (file:) or start another application (intent:, mailto:).
class Browser {
public:
    virtual ~Browser() = default;

    // Opens the address when it may be opened; otherwise logs it and refuses. True if opened.
    bool open(const QString &address);
    // The address as it would be opened; empty when it may not be.
    static QUrl openable(const QString &address);

protected:
    // Shows an address that passed the check.
    virtual void show(const QUrl &address) = 0;
};

// Opens addresses with the desktop's browser.
class DesktopBrowser : public Browser {
protected:
    void show(const QUrl &address) override;
};

// Writes down the addresses instead of opening them, for tests.
class RecordingBrowser : public Browser {
public:
    QStringList opened;

protected:
    void show(const QUrl &address) override { opened.append(address.toString()); }
};

} // namespace engine
