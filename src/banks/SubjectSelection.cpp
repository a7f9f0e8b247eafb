/*
 * Moves subject ticks between a master list and the copies shown from it. Entries are shared
 * pointers, so each copy must be a new object: a tick on it then stays out of the master until
 * CopiaSelezione carries it over by subject id.
 */
#include "banks/SubjectSelection.h"

#include <algorithm>

namespace banks {

namespace {
std::shared_ptr<core::MaterieQuiz> copyOf(const core::MaterieQuiz &entry)
{
    return std::make_shared<core::MaterieQuiz>(entry.id_materia, entry.name, entry.sel);
}
} // namespace

// Master entries that are not shown keep their tick, so a subject ticked before a search survives
// it. A shown entry whose id the master lacks is skipped.
void CopiaSelezione(const core::ListaMaterie &shown, const core::ListaMaterie &master)
{
    for (const auto &entry : shown) {
        const auto first = std::find_if(master.begin(), master.end(), [&entry](const auto &m) {
            return m->id_materia == entry->id_materia;
        });
        if (first != master.end())
            (*first)->sel = entry->sel;
    }
}

core::ListaMaterie copiesMatching(const core::ListaMaterie &master, const QString &term)
{
    // Both sides are lowered, so "DIR" finds "Diritto".
    const QString lower = term.toLower();
    core::ListaMaterie copies;
    for (const auto &entry : master)
        if (lower.isEmpty() || entry->name.toLower().contains(lower))
            copies.append(copyOf(*entry));
    return copies;
}

core::ListaMaterie copiesSelected(const core::ListaMaterie &master)
{
    core::ListaMaterie copies;
    for (const auto &entry : master)
        if (entry->sel)
            copies.append(copyOf(*entry));
    return copies;
}

int selectedCount(const core::ListaMaterie &list)
{
    return int(std::count_if(list.begin(), list.end(), [](const auto &e) { return e->sel; }));
}

// Clears this list only; ticks left in the other one return with the next CopiaSelezione or copy.
void clearSelection(const core::ListaMaterie &list)
{
    for (const auto &entry : list)
        entry->sel = false;
}

} // namespace banks
