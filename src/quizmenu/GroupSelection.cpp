#include "quizmenu/GroupSelection.h"

namespace quizmenu {

GroupState groupState(const QList<SubjectTick> &rows)
{
    GroupState state;
    for (const SubjectTick &row : rows) {
        state.tappable.append(row.ticked);
        if (row.ticked)
            ++state.count;
    }
    state.gruppoSelez = state.count > 0;
    if (!state.gruppoSelez)
        state.tappable.fill(true);
    state.captionTerm
        = state.count > 1 ? QStringLiteral("Selezionati") : QStringLiteral("Selezionato");
    return state;
}

std::optional<QStringList> topicFilter(const QList<SubjectTick> &rows, TopicTarget target,
                                       const QString &tappedId)
{
    QStringList ticked;
    for (const SubjectTick &row : rows) {
        if (row.ticked)
            ticked.append(row.id);
    }
    if (target == TopicTarget::ButtonTutti)
        return QStringList();
    if (!ticked.isEmpty())
        return ticked;
    if (target == TopicTarget::ButtonGruppo)
        return std::nullopt;
    return QStringList { tappedId };
}

} // namespace quizmenu
