/*
 * Checks that a picture reference is a bare file name, and scales an image's height to a fixed
 * width using integers only.
 */
#include "quiz/PictureRules.h"

namespace quiz {

bool isPictureFileName(const QString &reference)
{
    if (reference.isEmpty() || reference == QLatin1String(".") || reference == QLatin1String(".."))
        return false;
    for (QChar c : reference) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('%')
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

std::optional<int> pictureHeight(int width, const QSize &image)
{
    if (width <= 0 || image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    // Multiplying in 64 bits avoids overflow before the division; width 600 with a 1200 × 801
    // image gives 400, the half pixel dropped.
    return int(qint64(width) * image.height() / image.width());
}

} // namespace quiz
