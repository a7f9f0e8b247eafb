#pragma once

#include <QString>

namespace core {

// The configuration supplied with the application: the packaged ":/config/boravia.ini",
// overridden key by key by a user file (--config FILE), both read by IniFile (every value
// exactly as written). Keys may sit in any section.
struct Config {
    QString ServerHost;
    QString ParolaW; // full address of the download endpoint
    QString ParolaI; // base address of pictures, no trailing slash
    QString ProbeUrl;
    QString ProbeMarker;
    QString CaFile; // absolute, or "" for the system's trust store only
    bool AllowPlainHttpRetry = false;
    QString Parola; // "password" of a download request
    QString ParolaQ; // answer scrambling key
    QString ProtectedStoreKey;
    int VersioneDb = 0;
    float Volume = 0.0f;
    QString LinkAndroid;
    QString PushUrl; // base address of the push channel ("" : no push messages)
    int PushTimeout = 25; // seconds the server may hold a poll of the channel

    // The packaged values overridden by userFile ("" for none). A missing or unreadable user
    // file, an unknown key or a malformed value is logged and leaves the packaged value.
    static Config load(const QString &userFile = {});
    // The configuration of the run: the one last set, or the packaged values.
    static const Config &current();
    static void setCurrent(const Config &config);
};

} // namespace core
