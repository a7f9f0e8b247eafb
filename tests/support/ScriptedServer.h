/*
 * Accepts connections on a port the system picks, gathers each request's bytes and counts it once
 * its header is complete. Depending on whether answer() has been called, the socket is then
 * answered or put on the waiting list. Everything runs on socket signals, so the thread needs a
 * running Qt event loop.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback HTTP server whose answers the test releases when it wants: it holds every request
// until answer() is called (a slow or silent server), then answers the held ones and every
// later one with the given document.
class ScriptedServer {
public:
    ScriptedServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { read(socket); });
                // Bytes may have arrived before readyRead was connected, and no new signal would
                // announce them, so the socket is read once straight away.
                read(socket);
            }
        });
    }

    QString host() const
    {
        return QStringLiteral("127.0.0.1:") + QString::number(server.serverPort());
    }
    int port() const { return server.serverPort(); }
    int requests() const { return received; }

    void answer(const QByteArray &document)
    {
        body = document;
        answering = true;
        const auto held = waiting;
        waiting.clear();
        // A client that gave up may have had its socket deleted meanwhile; the QPointer is then
        // null and is skipped.
        for (const QPointer<QTcpSocket> &socket : held)
            if (socket)
                respond(socket);
    }

private:
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = pending[socket];
        buffer += socket->readAll();
        // The blank line ends the header; a request split over several packets stays in the buffer
        // until then. A request body is not waited for.
        if (!buffer.contains("\r\n\r\n"))
            return;
        // This invalidates the buffer reference, which must not be used below.
        pending.remove(socket);
        ++received;
        if (answering)
            respond(socket);
        else
            waiting.append(socket);
    }
    void respond(QTcpSocket *socket)
    {
        // The length counts the bytes of the encoded document, not its characters. Closing waits
        // until the written data has been sent.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/xml; charset=utf-8\r\n"
                      "Connection: close\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QHash<QTcpSocket *, QByteArray> pending;
    QList<QPointer<QTcpSocket>> waiting;
    QByteArray body;
    bool answering = false;
    int received = 0;
};

// The message is escaped, so a<b becomes a&lt;b, but secondoItem goes in as it is and must already
// be well-formed XML.
inline QByteArray documento(const QString &message, const QString &secondoItem = {})
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ItemCollection><Items>"
                           "<Item name=\"Boravia\"><VersioneDb>1</VersioneDb><PathDb></PathDb>"
                           "<MessaggioBlocco>")
            + message.toHtmlEscaped()
            + QStringLiteral("</MessaggioBlocco><RecLight>true</RecLight></Item>") + secondoItem
            + QStringLiteral("</Items></ItemCollection>"))
        .toUtf8();
}
