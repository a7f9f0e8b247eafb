#pragma once

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <future>
#include <stop_token>
#include <thread>

// A server on loopback that answers badly, on a thread of its own (so that the blocking probe,
// which holds the main thread, meets it too):
// - Trickle: a 1000-byte body, one byte every 0.3 s;
// - Endless: a body without a length, sent as fast as the client takes it, never ending;
// - Oversized: a declared 300 MB body, trickled.
class MisbehavingServer {
public:
    enum class Manner { Trickle, Endless, Oversized };

    explicit MisbehavingServer(Manner manner)
        : manner(manner)
    {
        std::promise<quint16> listening;
        std::future<quint16> bound = listening.get_future();
        thread = std::jthread([this, &listening](std::stop_token stop) { serve(listening, stop); });
        port = bound.get();
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/risposta").arg(port)); }
    // Bytes the client has taken so far, and whether it has hung up.
    qint64 bytesSent() const { return sent; }
    bool clientLeft() const { return left; }

private:
    static constexpr qint64 chunk = 64 * 1024;

    void serve(std::promise<quint16> &listening, std::stop_token stop)
    {
        QEventLoop loop; // first: it gives this thread the event dispatcher sockets need
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        const std::stop_callback stopped(stop, [&loop] {
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            QTcpSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { left = true; });
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                             [this, socket](qint64 written) {
                                 sent += written;
                                 if (manner == Manner::Endless && socket->bytesToWrite() < chunk)
                                     socket->write(QByteArray(chunk, 'x'));
                             });
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().contains("\r\n") || socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                answer(socket);
            });
        });
        listening.set_value(server.serverPort());
        loop.exec();
    }

    void answer(QTcpSocket *socket)
    {
        const QByteArray length = manner == Manner::Trickle ? "Content-Length: 1000\r\n"
            : manner == Manner::Oversized                   ? "Content-Length: 314572800\r\n"
                                                            : "";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" + length
                      + "Connection: close\r\n\r\n");
        if (manner == Manner::Endless) {
            socket->write(QByteArray(chunk, 'x'));
            return;
        }
        auto *drip = new QTimer(socket);
        QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        drip->start(300);
    }

    Manner manner;
    quint16 port = 0;
    std::atomic<qint64> sent = 0;
    std::atomic<bool> left = false;
    std::jthread thread;
};
