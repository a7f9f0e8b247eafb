#pragma once

#include "core/Database.h"
#include "core/Records.h"
#include "quiz/QuestionFilter.h"

#include <QList>
#include <QString>
#include <optional>

namespace quiz {

// The questions of the current battery as the quiz screen reads and writes them. Each operation
// opens the battery file, runs its statements and lets the connection go. A battery file that
// is missing is never created from the template (that would be an empty battery): the
// operation fails instead. Every failure throws core::DbError.
class QuestionStore {
public:
    // "" for no current battery: the main file.
    explicit QuestionStore(QString Last_Id_Concorso);

    const QString &batteryId() const { return id; }

    std::optional<core::RISPOSTE> byId(int questionId) const;
    // The matching question with the smallest id.
    std::optional<core::RISPOSTE> first(const QuestionFilter &filter) const;
    // The matching question with the next higher id after `questionId` (the practice frontier).
    std::optional<core::RISPOSTE> after(int questionId, const QuestionFilter &filter) const;

    // The exam set: n question ids in random order, padded with 0 when the battery is smaller.
    // Excluding answered questions takes the never-answered ones first and fills the rest with
    // answered ones; the temporary marks (level 50) live only inside one transaction.
    QList<int> drawExam(int n, bool excludeAnswered) const;

    // The level and the chosen answer (stored order) after an answer.
    void saveAnswer(int questionId, int level, int selezionato) const;
    void saveFavourite(int questionId, bool on) const;

private:
    core::Connection open() const;

    QString id;
};

} // namespace quiz
