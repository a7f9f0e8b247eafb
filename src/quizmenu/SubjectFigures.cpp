/*
 * Works out the numbers a subject row shows from two tables of a battery's database.
 * examResultsBySubject adds up the stored simulations once for the whole list; subjectFigures then
 * takes one subject's place k from that result and counts its questions in RISPOSTE. Both ratios
 * go through percentLabel, which keeps a zero divisor out.
 */
#include "quizmenu/SubjectFigures.h"

#include "core/Database.h"
#include "core/Records.h"

#include <cmath>

namespace quizmenu {

namespace {
int count(core::Connection &battery, const QString &sql, const QString &idMateria)
{
    const auto rows = battery.query<core::IntWrapper>(sql, idMateria);
    return rows.isEmpty() ? 0 : rows.first().Count;
}

struct Results {
    QString puntiXGruppi;
    static const auto &columns()
    {
        static const std::array<core::Column<Results>, 1> c { {
            core::column<&Results::puntiXGruppi>("puntiXGruppi"),
        } };
        return c;
    }
};
} // namespace

ExamResults examResultsBySubject(core::Connection &battery, qsizetype subjects)
{
    ExamResults results;
    results.right.fill(0, subjects);
    results.done.fill(0, subjects);
    const auto rows
        = battery.query<Results>(QStringLiteral("SELECT puntiXGruppi FROM STATISTICHE "));
    for (const Results &row : rows) {
        const QStringList groups = row.puntiXGruppi.split(QLatin1Char(','));
        // An empty text still splits into one empty group, so with a single subject it passes here
        // and is dropped by the two-part test below.
        if (groups.size() != subjects)
            continue;
        // With two subjects, "3-5,0-2" adds 3 right of 5 done to subject 0 and 0 of 2 to subject
        // 1.
        for (qsizetype k = 0; k < subjects; ++k) {
            const QStringList parts = groups[k].split(QLatin1Char('-'));
            if (parts.size() != 2)
                continue;
            results.right[k] += parts[0].toInt();
            results.done[k] += parts[1].toInt();
        }
    }
    return results;
}

QString percentLabel(int part, int whole)
{
    if (whole == 0)
        return QStringLiteral("0%");
    // 3 of 8 is 37.5 and gives "38%", 1 of 8 is 12.5 and gives "12%".
    const float share = float(part) / float(whole) * 100.0f;
    return QString::number(qint64(std::nearbyint(share))) + QLatin1Char('%');
}

SubjectFigures subjectFigures(core::Connection &battery, const QString &idMateria,
                              const ExamResults &exams, qsizetype k)
{
    SubjectFigures f;
    f.right = count(battery,
                    QStringLiteral("SELECT COUNT(_ID) AS Count FROM RISPOSTE WHERE (INDICE = -1 OR "
                                   "INDICE = -11 OR INDICE = -111) AND idmateria= ? "),
                    idMateria);
    f.wrong
        = count(battery,
                QStringLiteral(
                    "SELECT COUNT(_ID) AS Count FROM RISPOSTE WHERE INDICE =-2 AND idmateria= ? "),
                idMateria);
    // Right and wrong need not add up to this, since questions at other levels count only here.
    f.total = count(battery,
                    QStringLiteral("SELECT COUNT(_ID) AS Count FROM RISPOSTE WHERE idmateria= ? "),
                    idMateria);
    f.percentage = percentLabel(f.right, f.total);
    // A place outside the results shows "0%" instead of reading past the lists.
    const bool known = k >= 0 && k < exams.done.size();
    f.successRate = known ? percentLabel(exams.right[k], exams.done[k]) : QStringLiteral("0%");
    return f;
}

} // namespace quizmenu
