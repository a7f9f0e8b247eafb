/*
 * Places a question's answers on the screen rows, in stored or shuffled order. Either order is a
 * list that gives the row of each stored answer; layoutOf() turns it into row texts, stored
 * numbers and the right row. For a shuffle the same list is packed into a decimal code, from which
 * a later call can rebuild the order.
 */
#include "quiz/AnswerOrder.h"

#include "core/Scrambling.h"
#include "engine/Random.h"

#include <algorithm>
#include <numeric>

namespace quiz {

namespace {
bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

QStringList offered(const std::array<QString, 5> &answers)
{
    QStringList list;
    for (int i = 0; i < offeredCount(answers); ++i)
        list.append(answers[size_t(i)]);
    return list;
}

// rowOfStored[k] is the row (1 …) of stored answer k + 1.
AnswerLayout layoutOf(const std::array<QString, 5> &answers, int corretta,
                      const QList<int> &rowOfStored)
{
    AnswerLayout layout;
    layout.TemV2 = offered(answers);
    for (qsizetype k = 0; k < rowOfStored.size(); ++k) {
        // Rows count from 1 and the arrays from 0. With rows 2, 3, 1, stored answer 1 lands on row
        // 2 and stored answer 3 on row 1.
        const size_t row = size_t(rowOfStored[k] - 1);
        layout.rows[row] = answers[size_t(k)];
        layout.stored[row] = int(k + 1);
    }
    // Checked first because corretta - 1 indexes the list; otherwise rightRow stays 0 and the
    // layout is not judgeable.
    if (isWellFormed(answers, corretta))
        layout.rightRow = rowOfStored[corretta - 1];
    return layout;
}

QList<int> identity(int count)
{
    QList<int> rows(count);
    std::iota(rows.begin(), rows.end(), 1);
    return rows;
}
} // namespace

std::array<QString, 5> storedAnswers(const core::RISPOSTE &r, const QString &ParolaQ)
{
    return { core::EncryptDecrypt(r.risposta1, ParolaQ), r.risposta2,
             core::EncryptDecrypt(r.risposta3, ParolaQ), r.risposta4, r.risposta5 };
}

int offeredCount(const std::array<QString, 5> &answers)
{
    if (blank(answers[3]))
        return 3;
    return blank(answers[4]) ? 4 : 5;
}

bool isWellFormed(const std::array<QString, 5> &answers, int corretta)
{
    if (std::any_of(answers.begin(), answers.begin() + 3, blank))
        return false;
    return corretta >= 1 && corretta <= offeredCount(answers);
}

int AnswerLayout::storedOfRow(int row) const
{
    return row >= 1 && row <= 5 ? stored[size_t(row - 1)] : 0;
}

AnswerLayout storedOrder(const std::array<QString, 5> &answers, int corretta)
{
    return layoutOf(answers, corretta, identity(offeredCount(answers)));
}

AnswerLayout shuffledOrder(const std::array<QString, 5> &answers, int corretta, int code,
                           engine::Random &random)
{
    const int count = offeredCount(answers);
    // A malformed question ignores the code, draws nothing from random and keeps code 0.
    if (!isWellFormed(answers, corretta))
        return storedOrder(answers, corretta);
    QList<int> rows = rowsOfCode(code, count);
    if (rows.isEmpty()) {
        // Fisher–Yates over the stored positions: row i + 1 shows stored answer order[i] + 1.
        QList<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        for (int i = 0; i < count; ++i)
            std::swap(order[i], order[random.range(i, count)]);
        rows = QList<int>(count);
        // Inverts the drawn order: order 2, 0, 1 gives rows 2, 3, 1, hence code 231.
        for (int i = 0; i < count; ++i)
            rows[order[i]] = i + 1;
    }
    AnswerLayout layout = layoutOf(answers, corretta, rows);
    layout.code = permutationCode(rows);
    return layout;
}

int permutationCode(const QList<int> &rowOfStored)
{
    int code = 0;
    for (int row : rowOfStored)
        code = code * 10 + row;
    return code;
}

QList<int> rowsOfCode(int code, int count)
{
    if (code <= 0)
        return {};
    const QString digits = QString::number(code);
    // A code made for another number of answers stops here: 231 has three digits, so it fails for
    // four.
    if (digits.size() != count)
        return {};
    QList<int> rows;
    for (QChar digit : digits)
        rows.append(digit.digitValue());
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    // Comparing with 1 … count refuses repeats, zeros and digits that are too high: 221 sorts to
    // 122, not 123.
    return sorted == identity(count) ? rows : QList<int>();
}

} // namespace quiz
