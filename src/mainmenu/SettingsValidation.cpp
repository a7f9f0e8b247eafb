/*
 * Parses and checks the three exam settings, correcting the screen, the state and the preferences
 * together so that they do not drift apart. salvaImpostazione is a chain of checks that stops at
 * the first refusal, so the user sees one message per attempt. Values accepted before a refusal
 * stay stored, and the refused one is replaced at once. The window is reached only through
 * SettingsScreen, so the rules run without a real one.
 */
#include "mainmenu/SettingsValidation.h"

#include "core/GlobalGen.h"
#include "core/Preferences.h"

#include <QLocale>
#include <cmath>

namespace mainmenu {

namespace Pref = core::Pref;
using core::Preferenze;

std::optional<int> readWholeNumber(const QString &text)
{
    bool ok = false;
    // The whole trimmed text must be a number that fits an int: "12a", "80,5" and an empty field
    // all give none.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> readDecimal(const QString &text)
{
    QString typed = text.trimmed();
    // Every comma becomes a point, so "1,000" is read as 1 and not as a thousand, and "1.000,5"
    // becomes "1.000.5", which is refused.
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(typed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString writeDecimal(double value)
{
    // Seven significant digits hide the rounding of a float: 0.1f widened to double is
    // 0.10000000149, yet it is written "0,1".
    QString text = QString::number(value, 'g', 7);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

bool VerificaNumeroDomande(core::GlobalGen &state, std::optional<int> batteryQuestions, int n)
{
    // With a battery of 50, n = 50 passes, while n = 80 fails and makes 50 the exam size. A
    // missing or zero count passes every n.
    if (!batteryQuestions || *batteryQuestions <= 0 || *batteryQuestions >= n)
        return true;
    state.NrDomandeQuiz = *batteryQuestions;
    Preferenze::setInt(Pref::DomandeQuiz, *batteryQuestions);
    return false;
}

bool salvaImpostazione(core::GlobalGen &state, SettingsScreen &screen,
                       std::optional<int> batteryQuestions)
{
    using namespace settings;
    const auto attention = [&screen](const QString &text) { screen.refuse(text); };

    // 1. Questions against the battery.
    std::optional<int> questions = readWholeNumber(screen.questionsField());
    if (!questions) {
        state.NrDomandeQuiz = state.NrDomandeQuiz_Def;
        Preferenze::setInt(Pref::DomandeQuiz, state.NrDomandeQuiz);
        screen.setQuestionsField(QString::number(state.NrDomandeQuiz));
        attention(QStringLiteral("Valore non valido nella voce Domande, è stato reimpostato a ")
                  + QString::number(state.NrDomandeQuiz_Def));
        return false;
    }
    // On failure the state already holds the battery's count, so the field is rewritten from the
    // state and not from the typed number.
    if (!VerificaNumeroDomande(state, batteryQuestions, *questions)) {
        screen.setQuestionsField(QString::number(state.NrDomandeQuiz));
        attention(
            QStringLiteral("Valore non valido nella voce Domande, il numero inserito supera il "
                           "totale quiz\n\n Il valore è stato reimpostato"));
        return false;
    }

    // 2 and 3. Points.
    const std::optional<double> points = readDecimal(screen.pointsField());
    // 10 is still accepted, while 0 and 10.5 are replaced by 0.1.
    if (!points || *points == 0 || *points > mostPoints) {
        state.PuntiQuiz = float(defaultPoints);
        screen.setPointsField(writeDecimal(defaultPoints));
        Preferenze::setFloat(Pref::PuntiQuiz, float(defaultPoints));
        attention(QStringLiteral("Valore non valido nella voce Punti, è stato reimpostato a 0.1"));
        return false;
    }
    // Stored before the range check below, so the points are kept even if the questions or the
    // minutes are then refused.
    state.PuntiQuiz = float(*points);
    Preferenze::setFloat(Pref::PuntiQuiz, float(*points));

    // 4 and 5. Questions range; a battery smaller than the lowest size counts at its own size.
    const bool wholeSmallBattery = batteryQuestions && *batteryQuestions > 0
        && *batteryQuestions < fewestQuestions && *questions == *batteryQuestions;
    // With a battery of 6, typing 6 is accepted although it is below 10, but typing 4 is refused
    // and puts the default in the field. If that default is above 6, the next closing lowers it to
    // 6 and the one after that accepts it.
    if (!wholeSmallBattery && (*questions < fewestQuestions || *questions > mostQuestions)) {
        state.NrDomandeQuiz = state.NrDomandeQuiz_Def;
        screen.setQuestionsField(QString::number(state.NrDomandeQuiz));
        Preferenze::setInt(Pref::DomandeQuiz, state.NrDomandeQuiz);
        attention(QStringLiteral("Valore non valido nella voce Domande, è stato reimpostato a ")
                  + QString::number(state.NrDomandeQuiz_Def));
        return false;
    }
    state.NrDomandeQuiz = *questions;
    Preferenze::setInt(Pref::DomandeQuiz, *questions);

    // 6 and 7. Minutes.
    const std::optional<int> minutes = readWholeNumber(screen.minutesField());
    // Both ends are allowed: 1 and 600 pass, while 0, 601 and unreadable text fall through to the
    // default of 60.
    if (minutes && *minutes >= fewestMinutes && *minutes <= mostMinutes) {
        state.TempoQuiz = *minutes;
        Preferenze::setInt(Pref::TempoQuiz, *minutes);
        return true;
    }
    state.TempoQuiz = defaultMinutes;
    screen.setMinutesField(QString::number(defaultMinutes));
    Preferenze::setInt(Pref::TempoQuiz, defaultMinutes);
    attention(QStringLiteral("Valore non valido nella voce Tempo, è stato reimpostato a 60"));
    return false;
}

} // namespace mainmenu
