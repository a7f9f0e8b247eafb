#pragma once

#include <QString>

// What the server takes from an INI file of the application's configuration format, so that
// both ends read one set of values: the download password, the probe's marker, and the paths
// of the download endpoint, the pictures, the probe page and the push channel (from the
// application's addresses).
struct Settings {
    QString parola;
    QString probeMarker;
    QString downloadPath;
    QString picturesPath; // no trailing slash: the picture folder is appended directly
    QString probePath;
    QString pushPath; // of the push channel: pushPath + "/register" and pushPath + "/poll"
    int versioneDb = 1;
};

// Throws std::invalid_argument when the file cannot be read or lacks a required key.
Settings readSettings(const QString &iniFile);
