/*
 * Finds packaged files by trying the path as given and then with extensions appended, and loads
 * them as pictures, bytes or text.
 */
#include "engine/services/Resources.h"

#include <QFile>
#include <QHash>

namespace engine {

QString Resources::locate(const QString &path, const QStringList &extensions)
{
    if (path.isEmpty())
        return {};
    // "Img/a" becomes ":/Img/a"; if that does not exist, ":/Img/a.png" and so on are tried in the
    // order given.
    const QString base = path.startsWith(QLatin1Char(':')) ? path : QStringLiteral(":/") + path;
    if (QFile::exists(base) && !base.endsWith(QLatin1Char('/')))
        return base;
    for (const QString &extension : extensions) {
        const QString candidate = base + QLatin1Char('.') + extension;
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

QImage Resources::picture(const QString &path)
{
    // Keyed by the path as asked, and misses are kept as null images. The cache has no lock, so
    // calls must not overlap on different threads.
    static QHash<QString, QImage> cache;
    if (auto it = cache.constFind(path); it != cache.cend())
        return *it;
    const QString file
        = locate(path,
                 { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                   QStringLiteral("webp"), QStringLiteral("svg") });
    QImage image;
    if (!file.isEmpty())
        image.load(file);
    cache.insert(path, image);
    return image;
}

QByteArray Resources::bytes(const QString &path)
{
    QFile file(locate(path, { QStringLiteral("txt"), QStringLiteral("bytes") }));
    // An unresolved path is empty, so the open fails and the caller gets an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString Resources::text(const QString &path)
{
    return QString::fromUtf8(bytes(path));
}

} // namespace engine
