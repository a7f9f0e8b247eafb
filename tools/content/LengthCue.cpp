/*
 * Measures whether picking a longest answer beats picking at random. lengthCue() feeds every
 * question to a Sums, one per catalogue subject and one for the total. row() then turns the sums
 * into means, so it needs at least one question or it would divide by zero.
 */
#include "LengthCue.h"

#include <algorithm>

namespace content {

namespace {

struct Sums {
    int questions = 0;
    double longest = 0;
    double chance = 0;

    void add(const Domanda &d)
    {
        qsizetype most = 0;
        for (const QString &r : d.risposte)
            most = std::max(most, r.size());
        const auto tied = std::count_if(d.risposte.cbegin(), d.risposte.cend(),
                                        [most](const QString &r) { return r.size() == most; });
        ++questions;
        // Tied longest answers share the credit: lengths 5, 9, 9, 3 with corretta 2 add 1/2 here
        // and 1/4 to chance.
        if (d.risposte.value(d.corretta - 1).size() == most)
            longest += 1.0 / double(tied);
        chance += 1.0 / double(d.risposte.size());
    }
    LengthCue row(const QString &idMateria) const
    {
        return { idMateria, questions, longest / questions, chance / questions };
    }
};

} // namespace

QList<LengthCue> lengthCue(const Library &library)
{
    QList<LengthCue> rows;
    Sums all;
    for (const Materia &materia : library.catalogue.materie) {
        Sums subject;
        for (const Domanda &d : library.domande)
            if (d.idMateria == materia.id)
                subject.add(d);
        if (subject.questions > 0)
            rows.append(subject.row(materia.id));
    }
    for (const Domanda &d : library.domande)
        all.add(d);
    if (all.questions > 0)
        rows.append(all.row(QString()));
    return rows;
}

} // namespace content
