#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace core {
class Connection;
}

namespace quizmenu {

// The seven counters of the pre-quiz window, one per label.
struct Counts {
    int quizErrati = 0; // level -2: last answer wrong
    int quizRipasso = 0; // level -1: right once
    int quiz2Ripasso = 0; // level -11: right twice in a row
    int quizEsatti = 0; // level -111: right three times in a row
    int quizTutti = 0; // every question
    int quizNonEff = 0; // not yet done: the total less the four levels
    int quizPreferito = 0; // marked as favourite

    bool operator==(const Counts &) const = default;
};

// Runs the counting queries on a battery file, restricted to the subjects of `subjects` when
// it is not empty (each id a bound parameter). Throws core::DbError.
Counts countQuestions(core::Connection &battery, const QStringList &subjects);

// The counts of the last subject filter counted in this visit of the screen. The filter is
// compared by value, and "never counted" is not the same as the empty filter of all subjects.
class CounterCache {
public:
    bool holds(const QStringList &subjects) const { return LastStrIdArgomento == subjects; }
    void store(const QStringList &subjects, const Counts &counted)
    {
        LastStrIdArgomento = subjects;
        counts = counted;
    }
    // The battery's answers changed behind the counts (a reset of the statistics): the next
    // count queries again.
    void forget() { LastStrIdArgomento.reset(); }
    const Counts &current() const { return counts; }
    const std::optional<QStringList> &lastFilter() const { return LastStrIdArgomento; }

private:
    std::optional<QStringList> LastStrIdArgomento;
    Counts counts;
};

} // namespace quizmenu
