#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Collects the diagnostic log lines written while it lives (every category), so a test can
// check the exact texts the system logs.
class LogCapture {
public:
    LogCapture()
    {
        previous = qInstallMessageHandler(&LogCapture::handle);
        active() = this;
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous);
        active() = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QList<QString> &lines() const { return captured; }
    bool contains(const QString &line) const { return captured.contains(line); }
    void clear() { captured.clear(); }

private:
    static LogCapture *&active()
    {
        static LogCapture *current = nullptr;
        return current;
    }
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (active())
            active()->captured.append(message);
    }

    QtMessageHandler previous = nullptr;
    QList<QString> captured;
};
