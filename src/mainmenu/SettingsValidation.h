#pragma once

#include <QString>
#include <optional>

namespace core {
class GlobalGen;
}

namespace mainmenu {

// The settings window's three exam fields as the validation reads and corrects them, and its
// refusal message (one button, with the error sound).
class SettingsScreen {
public:
    virtual ~SettingsScreen() = default;
    virtual QString questionsField() const = 0;
    virtual QString pointsField() const = 0;
    virtual QString minutesField() const = 0;
    virtual void setQuestionsField(const QString &text) = 0;
    virtual void setPointsField(const QString &text) = 0;
    virtual void setMinutesField(const QString &text) = 0;
    virtual void refuse(const QString &message) = 0;
};

namespace settings {
inline constexpr int fewestQuestions = 10;
inline constexpr int mostQuestions = 300;
inline constexpr double defaultPoints = 0.1;
inline constexpr double mostPoints = 10;
inline constexpr int defaultMinutes = 60;
inline constexpr int fewestMinutes = 1;
inline constexpr int mostMinutes = 600;
} // namespace settings

// A whole number as typed ("80", " 80 "); none for anything else.
std::optional<int> readWholeNumber(const QString &text);
// A finite decimal number typed with a comma or a point ("0,25", "0.25"); none for anything
// else ("nan", "inf", "1e999", "abc").
std::optional<double> readDecimal(const QString &text);
// A decimal number as the user reads it: the Italian comma, no trailing zeros ("0,1", "2").
QString writeDecimal(double value);

// True when the current battery (its question count given, none without a current battery or
// when it cannot be read) has at least `n` questions; otherwise the exam size becomes the
// battery's count, in the state and the preferences. An empty battery lowers nothing: an exam
// of 0 questions is never stored.
bool VerificaNumeroDomande(core::GlobalGen &state, std::optional<int> batteryQuestions, int n);

// Validates the three exam settings in their order (questions against the battery, points,
// questions range, minutes), storing each value accepted or replaced; a refusal shows its
// message and ends the validation. True when all three were accepted. A battery smaller than the
// lowest exam size is accepted at its own size, so its settings window can always close.
bool salvaImpostazione(core::GlobalGen &state, SettingsScreen &screen,
                       std::optional<int> batteryQuestions);

} // namespace mainmenu
