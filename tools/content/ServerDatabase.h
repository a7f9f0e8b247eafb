#pragma once

#include "Library.h"

#include <QString>

namespace content {

// Writes the server's content database (catalogue, questions with their answers in plain
// text, pictures) to databasePath, replacing any earlier one atomically: it is written aside,
// under a name of this writer's own, and renamed into place. Aside files that killed writers
// left are removed first. Throws ContentError or sqlite::Error.
void writeServerDatabase(const Library &library, const QString &databasePath);

// loadLibrary() then writeServerDatabase().
void buildServerDatabase(const QString &contentDir, const QString &databasePath);

} // namespace content
