/*
 * Copies Qt's default TLS configuration and adds the named certificates to that copy, so the
 * application-wide default stays as it was.
 */
#include "engine/services/Tls.h"

#include <QSslCertificate>

namespace engine {

QSslConfiguration tlsTrusting(const QString &caFile, const QLoggingCategory &log)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (caFile.isEmpty())
        return tls;
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(caFile);
    if (certificates.isEmpty())
        qCWarning(log).noquote() << "No certificate could be read from" << caFile;
    else
        tls.addCaCertificates(certificates);
    return tls;
}

} // namespace engine
