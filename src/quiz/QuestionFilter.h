#pragma once

#include "core/Database.h"

#include <QString>
#include <QStringList>

namespace quiz {

// What a practice run walks: the mode filter (one predicate of a closed set of fixed texts, or
// "") and the subject filter (subject ids, each bound as a parameter).
class QuestionFilter {
public:
    QuestionFilter() = default;
    // A mode filter outside the closed set is refused (logged): the filter then matches nothing,
    // so no text from elsewhere ever reaches the SQL.
    QuestionFilter(const QString &StrFiltroModalita, const QStringList &StrIdArgomento);

    // The condition ("" when there is none) and its bound values, in order.
    QString condition() const { return sql; }
    const core::SqlValues &values() const { return params; }
    bool isEmpty() const { return sql.isEmpty(); }

    // The mode filters the quiz menu hands over, exactly as it writes them.
    static const QStringList &modeFilters();

private:
    QString sql;
    core::SqlValues params;
};

} // namespace quiz
