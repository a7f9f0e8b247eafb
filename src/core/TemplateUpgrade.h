#pragma once

#include <QString>

namespace core {

// When a newer template replaces the main file, the user's rows of the old file go into the
// fresh copy: the batteries on the device (SCARICATI, SCARICATI_MATERIE), the progress on the
// questions both files hold (indice, selezionato, preferito of RISPOSTE) and the exam results
// (STATISTICHE). A table the old file lacks is skipped; an old file that is no database at all
// has nothing to keep. Returns false only when the copy could not be written (a full disk,
// an I/O error): then it must not replace the old file.
bool carryUserRows(const QString &oldFile, const QString &newFile);

} // namespace core
