#pragma once

#include <optional>

// The best result over every quiz, kept in the protected store: the smallest number of
// questions not answered right ("MigliorPunteggio") and how many times it was reached
// ("MigliorPunteggioVolte").
namespace quiz::end {

class BestResult {
public:
    // Counts a run's result (nrDomande − esatte questions not answered right). A run counts
    // once: opening its result again counts nothing more, unless the run has improved since
    // (practice goes on after the result), and then it counts as the better result.
    void conta(int nrDomande, int esatte);

private:
    std::optional<int> counted; // what this run counted last
};

} // namespace quiz::end
