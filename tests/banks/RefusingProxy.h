#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback proxy in front of a real server: a request whose form carries the refused field
// ("materia=DPEN") gets the refusal ("503 Service Unavailable" unless told otherwise, e.g. an
// empty "200 OK"); every other request goes to the server and
// its answer comes back. Each request has a connection of its own (the proxy asks for the
// connection's close), so the proxy never has to find where one answer ends.
class RefusingProxy {
public:
    RefusingProxy(int upstreamPort, QByteArray refusedField,
                  QByteArray refusal = "503 Service Unavailable")
        : upstream(upstreamPort)
        , refused(std::move(refusedField))
        , refusalStatus(std::move(refusal))
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *client = server.nextPendingConnection())
                QObject::connect(client, &QTcpSocket::readyRead, client,
                                 [this, client] { read(client); });
        });
    }

    int port() const { return server.serverPort(); }
    int refusals() const { return refusedCount; }
    int forwarded() const { return forwardedCount; }

private:
    void read(QTcpSocket *client)
    {
        QByteArray &buffer = pending[client];
        buffer += client->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        QByteArray head = buffer.left(headerEnd);
        qsizetype length = 0;
        for (const QByteArray &line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        const QByteArray body = buffer.mid(headerEnd + 4, length);
        pending.remove(client);
        if (body.split('&').contains(refused)) {
            ++refusedCount;
            client->write("HTTP/1.1 " + refusalStatus
                          + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            client->disconnectFromHost();
            return;
        }
        ++forwardedCount;
        QByteArray request;
        for (const QByteArray &line : head.split('\n'))
            if (!line.toLower().startsWith("connection:"))
                request += line.trimmed() + "\r\n";
        request += "Connection: close\r\n\r\n" + body;
        auto *server = new QTcpSocket(client);
        const QPointer<QTcpSocket> to(client);
        QObject::connect(server, &QTcpSocket::connected, server,
                         [server, request] { server->write(request); });
        QObject::connect(server, &QTcpSocket::readyRead, server, [server, to] {
            if (to)
                to->write(server->readAll());
        });
        QObject::connect(server, &QTcpSocket::disconnected, server, [server, to] {
            if (to) {
                to->write(server->readAll());
                to->disconnectFromHost();
            }
        });
        server->connectToHost(QHostAddress::LocalHost, quint16(upstream));
    }

    QTcpServer server;
    int upstream;
    QByteArray refused;
    QByteArray refusalStatus;
    QHash<QTcpSocket *, QByteArray> pending;
    int refusedCount = 0;
    int forwardedCount = 0;
};
