/*
 * Builds the SQL condition of a practice run from a mode filter and a list of subject ids. The
 * mode text is matched against a fixed list and the list's own copy is used, while ids travel as
 * bound values in placeholder order.
 */
#include "quiz/QuestionFilter.h"

#include "quiz/QuizLog.h"

namespace quiz {

const QStringList &QuestionFilter::modeFilters()
{
    static const QStringList filters {
        QStringLiteral(" ifnull(INDICE, '') = ''"),
        QStringLiteral(" INDICE = -2 "),
        QStringLiteral(" INDICE = -1 "),
        QStringLiteral(" INDICE = -11 "),
        QStringLiteral(" INDICE = -111 "),
        QStringLiteral(" PREFERITO=1 "),
    };
    return filters;
}

QuestionFilter::QuestionFilter(const QString &StrFiltroModalita, const QStringList &StrIdArgomento)
{
    QStringList parts;
    if (!StrFiltroModalita.isEmpty()) {
        // Compared without the surrounding blanks, which carry no meaning in SQL.
        const QString wanted = StrFiltroModalita.trimmed();
        QString known;
        for (const QString &filter : modeFilters()) {
            if (filter.trimmed() == wanted)
                known = filter;
        }
        if (known.isEmpty()) {
            qCWarning(lcQuiz).noquote() << "Unknown mode filter refused:" << StrFiltroModalita;
            // A constant false: joined by AND, it empties the result whatever subjects follow.
            known = QStringLiteral(" 0 ");
        }
        parts.append(known);
    }
    if (!StrIdArgomento.isEmpty()) {
        parts.append(
            QStringLiteral(" idmateria IN (%1) ").arg(core::placeholders(StrIdArgomento.size())));
        for (const QString &id : StrIdArgomento)
            params.append(id);
    }
    // Wrong answers in subjects 4 and 7 give the INDICE = -2 test AND an IN list with two bound
    // values; no filters give an empty string.
    sql = parts.join(QStringLiteral(" AND "));
}

} // namespace quiz
