#pragma once

#include <QImage>
#include <QString>

namespace engine {

// Read-only files of the application package (Qt resources), reached by the paths the screens
// use: "Img/…" and "Personalizzazione/…" pictures and "Tex/…" texts, with or without extension.
class Resources {
public:
    // The resource file for a path, trying the usual extensions; "" when there is none.
    static QString locate(const QString &path, const QStringList &extensions);
    // A picture (png, jpg, webp or svg); a null image when missing. Pictures are cached.
    static QImage picture(const QString &path);
    // A text resource read as UTF-8; "" when missing.
    static QString text(const QString &path);
    static QByteArray bytes(const QString &path);
};

} // namespace engine
