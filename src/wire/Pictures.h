#pragma once

#include <QString>

namespace wire {

// The folder of a question picture under the picture base address: "" when the reference,
// lower-cased and without ".png", is an integer below 2059995; "2059995" otherwise.
QString pictureFolder(const QString &reference);

// The picture's address: base + folder + "/" + reference.
QString pictureAddress(const QString &base, const QString &reference);

} // namespace wire
