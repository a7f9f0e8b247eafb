#pragma once

#include "core/MaterieQuiz.h"

#include <QString>

// The subjects of a personal battery: the master list of every subject of the catalogue
// (MMaterie) holds the selection; the subject dialog shows copies of some of its entries
// (DMaterie) and changes them, and the changes are carried back before every rebuild.
namespace banks {

// A personal battery gathers no more subjects than this.
inline constexpr int maxMaterie = 15;

// CopiaSelezione: the first master entry of each shown entry's subject takes the shown `sel`.
void CopiaSelezione(const core::ListaMaterie &shown, const core::ListaMaterie &master);

// New copies of the master entries, with their selection: those whose name contains `term`
// in lower case (every entry for an empty term), or those selected.
core::ListaMaterie copiesMatching(const core::ListaMaterie &master, const QString &term);
core::ListaMaterie copiesSelected(const core::ListaMaterie &master);

int selectedCount(const core::ListaMaterie &list);
void clearSelection(const core::ListaMaterie &list);

} // namespace banks
