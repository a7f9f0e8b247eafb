#pragma once

#include <QString>
#include <array>

namespace quiz {

// The colour of an answer row's background after a verdict.
enum class RowColour {
    White, // no verdict
    Green, // the right answer
    Red, // the wrong answer chosen
    Grey, // the answer recorded in a running exam, without verdict
};

// What the screen shows of a verdict: the marks and the five answer rows' colours. The default
// is no verdict at all (resetSelezione).
struct Verdict {
    std::array<bool, 2> imgRisposta {}; // practice marks: 0 right, 1 wrong
    std::array<bool, 3> imgRispostaEs {}; // exam marks: 0 right, 1 wrong, 2 recorded
    std::array<RowColour, 5> rows { RowColour::White, RowColour::White, RowColour::White,
                                    RowColour::White, RowColour::White };
    bool operator==(const Verdict &) const = default;
};

// A question as the question area shows it.
struct ShownQuestion {
    int id = 0;
    QString testo;
    QString immagine; // the picture reference, "" for none
    std::array<QString, 5> rows; // answer rows 1 … 5, "" where there is none
    bool preferito = false;
};

enum class Sound { SuonoOK, SuonoFatto, SuonoPreferito };

// What a quiz run shows and plays; the quiz screen draws it with its widgets, tests record it.
class QuizScreen {
public:
    virtual ~QuizScreen() = default;
    // The question area: text, picture (loaded by the screen), answer rows and favourite; the
    // area's refresh follows.
    virtual void showQuestion(const ShownQuestion &question) = 0;
    // LblRisposte: the position and the total.
    virtual void showPosition(const QString &text) = 0;
    virtual void showVerdict(const Verdict &verdict) = 0;
    // LblRisposteFatte: the answers given, and whether it is shown.
    virtual void showAnswersGiven(int count) = 0;
    virtual void showAnswersGivenLabel(bool shown) = 0;
    // A one-button message with the error sound.
    virtual void errorMessage(const QString &text) = 0;
    virtual void play(Sound sound) = 0;
    // The last answer of the run was given: the results are offered once (MostraRisultatiQuiz).
    virtual void offerResults() = 0;
};

} // namespace quiz
