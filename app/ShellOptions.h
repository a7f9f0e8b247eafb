#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The command line of the application.
struct ShellOptions {
    QString dataDir; // --data-dir DIR
    QString configFile; // --config FILE
    QString scriptFile; // --script FILE
    QString templateDir; // --templates DIR
    QString frameLog; // --frame-log FILE
    QSize windowSize { 405, 720 }; // --size WxH
    QString error; // set when the command line is wrong

    static ShellOptions parse(const QStringList &arguments);
};
