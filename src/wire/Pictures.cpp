/*
 * Builds a question picture's address, with the folder chosen by the picture's number.
 */
#include "wire/Pictures.h"

namespace wire {

QString pictureFolder(const QString &reference)
{
    QString name = reference.toLower();
    name.remove(QStringLiteral(".png"));
    bool isNumber = false;
    const qlonglong number = name.toLongLong(&isNumber);
    // "123.PNG" reads as 123 and gives ""; "2059995.png" and "abc.png" both give "2059995".
    return isNumber && number < 2059995 ? QString() : QStringLiteral("2059995");
}

QString pictureAddress(const QString &base, const QString &reference)
{
    return base + pictureFolder(reference) + QLatin1Char('/') + reference;
}

} // namespace wire
