#pragma once

#include <QString>

namespace core {

// When a newer template replaces the main file, the user's rows of the old file go into the
// fresh copy: the batteries on the device (SCARICATI, SCARICATI_MATERIE), the questions of
// RISPOSTE with the progress on them (a question the new template holds too keeps its new text
// and takes the old progress) and the exam results (STATISTICHE). The rows are copied value by
// value, so an old file in another text encoding gives them all the same. A table or column
// the old file lacks is skipped; an old file that is no database at all has nothing to keep.
// Returns false only when the copy could not be written (a full disk, an I/O error): then it
// must not replace the old file.
bool carryUserRows(const QString &oldFile, const QString &newFile);

} // namespace core
