#pragma once

#include "Library.h"

#include <QString>

namespace content {

// A large synthetic battery for benchmarks and load tests: one competition ("9001") of ten
// subjects holding `questions` questions in turn, with 3 to 5 answers, accents, quotes,
// characters outside the Basic Multilingual Plane and quoted record keys. The same count and
// seed always give the same questions, on every machine.
Library syntheticLibrary(int questions, quint32 seed = 1);

// Writes a library as a content folder (catalogue.json and the battery files) that
// loadLibrary() reads back; pictures are not written. Throws ContentError.
void writeContentFolder(const Library &library, const QString &contentDir);

} // namespace content
