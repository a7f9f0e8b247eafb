#pragma once

#include "wire/Push.h"

#include <QString>
#include <QStringList>
#include <optional>

// The serving command line:
// boravia-server --content DIR --data DIR --listen HOST:PORT --config FILE
//                [--http] [--cert FILE --key FILE] [--threads N] [--request-timeout SECONDS]
//                [--read-timeout SECONDS] [--push-hold SECONDS]
struct ServeOptions {
    QString contentDir;
    QString dataDir;
    QString host;
    int port = 0; // 0: any free port, printed on start
    QString configFile;
    bool plainHttp = false;
    QString certFile;
    QString keyFile;
    int threads = 8; // for answers that wait for the disk; the network needs no thread each
    int requestTimeoutSeconds = 10; // a whole request, header and body
    int readTimeoutSeconds = 5; // the longest silence, within a request or between two
    int pushHoldSeconds = 60; // the longest a push poll is held before its empty answer
};

// The administration command line: boravia-server admin --data DIR set-block TEXT | lift-block
// | reports | push [--titolo T] [--messaggio M] [--link URL] [--funzione F] [--parametro P]
// [--notifica-titolo T --notifica-testo B] | pushes
struct AdminOptions {
    QString dataDir;
    QString command;
    QString text;
    wire::PushMessage push; // of "push": the data pairs in the order given
};

// Both throw std::invalid_argument with a message for the user.
ServeOptions parseServeOptions(const QStringList &args);
AdminOptions parseAdminOptions(const QStringList &args);

extern const char *const usageText;
