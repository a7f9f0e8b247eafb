#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quizmenu {

// A row of the subject list as the selection sees it: its subject id and its check box.
struct SubjectTick {
    QString id;
    bool ticked = false;
};

// The group selection after a tap on a check box.
struct GroupState {
    bool gruppoSelez = false; // at least one subject is ticked
    int count = 0; // shown by ContaGruppo
    // Only the ticked rows can be tapped while any is ticked; every row when none is.
    QList<bool> tappable;
    // The caption beside the count, before translation: "Selezionati" only for more than one.
    QString captionTerm;
};

GroupState groupState(const QList<SubjectTick> &rows);

// What was tapped to start topic practice.
enum class TopicTarget { ButtonTutti, ButtonGruppo, Row };

// The subject filter a tap gives: every subject for ButtonTutti; the ticked subjects, in list
// order, while any is ticked; the tapped row's subject otherwise. Nothing (the tap does nothing)
// for ButtonGruppo with no subject ticked.
std::optional<QStringList> topicFilter(const QList<SubjectTick> &rows, TopicTarget target,
                                       const QString &tappedId = {});

} // namespace quizmenu
