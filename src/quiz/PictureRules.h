#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace quiz {

// A picture reference is a file name: no folder, no address, nothing that climbs out.
bool isPictureFileName(const QString &reference);

// The height of a picture of fixed width showing an image: width × image height ÷ image width,
// in whole pixels; nothing for an empty or unreadable image.
std::optional<int> pictureHeight(int width, const QSize &image);

// The height of the placeholder shown while a picture is missing.
inline constexpr int placeholderHeight = 356;

} // namespace quiz
