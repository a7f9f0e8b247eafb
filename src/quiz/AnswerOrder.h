#pragma once

#include "core/Records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace engine {
class Random;
}

namespace quiz {

// The answers of a question in stored order (A1 … A5), answers 1 and 3 unscrambled with the key.
std::array<QString, 5> storedAnswers(const core::RISPOSTE &r, const QString &ParolaQ);

// How many answers are offered: 1 to 3 always, the fourth when it is not blank, the fifth only
// when the fourth was taken and it is not blank.
int offeredCount(const std::array<QString, 5> &answers);

// The answer rows of the question on screen.
struct AnswerLayout {
    std::array<QString, 5> rows; // rows 1 … 5; "" where no answer is shown
    std::array<int, 5> stored {}; // the stored number (1 … 5) of the answer on each row, 0 for none
    int rightRow = 0; // RecordCorretta: 0 when no row holds a right answer
    int code = 0; // the permutation code of a shuffled order; 0 for the stored order
    QStringList TemV2; // the offered answers in stored order

    // The stored number of the answer on a row (1 … 5); 0 for an empty row or outside.
    int storedOfRow(int row) const;
    bool judgeable() const { return rightRow > 0; }
};

// Whether `corretta` names an offered answer and answers 1 to 3 are all there. A question that
// fails this is shown in stored order and no row of it is right.
bool isWellFormed(const std::array<QString, 5> &answers, int corretta);

// The stored order (reading mode, or answers not shuffled).
AnswerLayout storedOrder(const std::array<QString, 5> &answers, int corretta);

// A shuffled order: the order of `code` when it is a code of this question, otherwise a new
// order drawn with `random` (its code is then in the result). Positions are shuffled, not
// texts, so two answers with the same text keep rows of their own.
AnswerLayout shuffledOrder(const std::array<QString, 5> &answers, int corretta, int code,
                           engine::Random &random);

// The permutation code: digit k from the left is the row of stored answer k.
int permutationCode(const QList<int> &rowOfStored);
// The rows of a code for `count` answers; empty when the code is not a permutation of 1 … count.
QList<int> rowsOfCode(int code, int count);

} // namespace quiz
