#pragma once

#include <QString>

// SEAM until core::Config lands: the few configuration values the shell itself needs, read
// from the packaged INI (":/config/boravia.ini") with --config FILE overriding key by key.
// Replace with core::Config when it is merged.
struct ShellConfiguration {
    QString caFile; // [server] CaFile, made absolute against the executable's folder
    double volume = 0.8; // [app] Volume
    QString error; // an unreadable --config file

    static ShellConfiguration load(const QString &userFile);
};
