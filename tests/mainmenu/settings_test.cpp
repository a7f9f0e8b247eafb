// The exam settings' validation on closing the settings window, over the real preference store.
#include "CoreFixture.h"
#include "core/Preferences.h"
#include "mainmenu/SettingsValidation.h"

#include <limits>
#include <optional>

namespace {

namespace Pref = core::Pref;
using core::Preferenze;
using mainmenu::salvaImpostazione;

// Stands in for the settings window with plain strings. salvaImpostazione reads the typed texts
// through the getters and writes corrections back through the setters, so after a call the same
// members show what the user would see. Each refusal is appended, so a second message for one
// close would show up as a longer list.
class Fields : public mainmenu::SettingsScreen {
public:
    QString questions, points, minutes;
    QStringList refusals;
    QString questionsField() const override { return questions; }
    QString pointsField() const override { return points; }
    QString minutesField() const override { return minutes; }
    void setQuestionsField(const QString &text) override { questions = text; }
    void setPointsField(const QString &text) override { points = text; }
    void setMinutesField(const QString &text) override { minutes = text; }
    void refuse(const QString &message) override { refusals.append(message); }
};

// These texts are compared whole with the recorded refusals, so a change of wording or spacing in
// the application has to be made here too.
const QString questionsReset
    = QStringLiteral("Valore non valido nella voce Domande, è stato reimpostato a 80");
const QString questionsOverBattery
    = QStringLiteral("Valore non valido nella voce Domande, il numero inserito supera il totale "
                     "quiz\n\n Il valore è stato reimpostato");
const QString pointsReset
    = QStringLiteral("Valore non valido nella voce Punti, è stato reimpostato a 0.1");
const QString minutesReset
    = QStringLiteral("Valore non valido nella voce Tempo, è stato reimpostato a 60");

class Settings : public CoreFixture { };

TEST_F(Settings, EachFieldAtAndBeyondItsLimits)
{
    // One close of the window: the typed texts, the size of the battery, the expected verdict and
    // message, then the stored preferences and the field texts afterwards. Without a battery size,
    // or with a size of 0, only the fixed range limits the questions.
    struct Case {
        const char *questions, *points, *minutes;
        std::optional<int> battery;
        bool accepted;
        QString refusal;
        int storedQuestions;
        double storedPoints;
        int storedMinutes;
        const char *shownQuestions, *shownPoints, *shownMinutes;
    };
    // The fields are checked in the order questions, points, minutes, and the first refusal ends
    // the call. With "250" and a battery of 120, the number is within 10 to 300 but above 120, so
    // 120 replaces it both in the field and in the store, and the call still returns false. With
    // "abc", "0", "0" there is one message, and both zeros stay in their fields.
    const Case cases[] = {
        // accepted at the limits, points with a comma or a point, negative points
        { "10", "10", "1", 2000, true, {}, 10, 10, 1, "10", "10", "1" },
        { "300", "0,25", "600", std::nullopt, true, {}, 300, 0.25, 600, "300", "0,25", "600" },
        { "80", "-1", "45", 2000, true, {}, 80, -1, 45, "80", "-1", "45" },
        { " 80 ", "0.5", "60", 2000, true, {}, 80, 0.5, 60, " 80 ", "0.5", "60" },
        // questions by range and against the battery
        { "5", "0,1", "60", 2000, false, questionsReset, 80, 0.1, 60, "80", "0,1", "60" },
        { "301", "0,1", "60", std::nullopt, false, questionsReset, 80, 0.1, 60, "80", "0,1", "60" },
        { "250", "0,1", "60", 120, false, questionsOverBattery, 120, 0.1, 60, "120", "0,1", "60" },
        // points: exactly 0, above 10, not finite; the questions after them are not stored
        { "120", "0", "60", 2000, false, pointsReset, 80, 0.1, 60, "120", "0,1", "60" },
        { "120", "10,5", "60", 2000, false, pointsReset, 80, 0.1, 60, "120", "0,1", "60" },
        { "120", "nan", "60", 2000, false, pointsReset, 80, 0.1, 60, "120", "0,1", "60" },
        { "120", "inf", "60", 2000, false, pointsReset, 80, 0.1, 60, "120", "0,1", "60" },
        // minutes
        { "80", "0,1", "0", 2000, false, minutesReset, 80, 0.1, 60, "80", "0,1", "60" },
        { "80", "0,1", "601", 2000, false, minutesReset, 80, 0.1, 60, "80", "0,1", "60" },
        { "80", "0,1", "abc", 2000, false, minutesReset, 80, 0.1, 60, "80", "0,1", "60" },
        // a battery smaller than the lowest exam size closes at its own size; an empty one
        // never makes the exam size 0
        { "5", "0,1", "60", 5, true, {}, 5, 0.1, 60, "5", "0,1", "60" },
        { "80", "0,1", "60", 0, true, {}, 80, 0.1, 60, "80", "0,1", "60" },
        // not a number in the questions field: refused with its replacement, nothing after it
        { "abc", "0", "0", 2000, false, questionsReset, 80, 0.1, 60, "80", "0", "0" },
    };
    // An accepted row changes the store; the first one leaves 10, 10 and 1. Each row therefore
    // starts again from 80, 0.1 and 60, which lets a refused row show that values typed in its
    // other fields were not stored.
    for (const Case &c : cases) {
        // given
        Preferenze::setInt(Pref::DomandeQuiz, 80);
        Preferenze::setFloat(Pref::PuntiQuiz, 0.1f);
        Preferenze::setInt(Pref::TempoQuiz, 60);
        Fields fields;
        fields.questions = QString::fromUtf8(c.questions);
        fields.points = QString::fromUtf8(c.points);
        fields.minutes = QString::fromUtf8(c.minutes);
        const std::string label = std::string(c.questions) + " " + c.points + " " + c.minutes;

        // when
        const bool accepted = salvaImpostazione(*state, fields, c.battery);

        // then
        EXPECT_EQ(accepted, c.accepted) << label;
        // An empty refusal in the table means no message at all. It has to become an empty list,
        // because a list holding one empty string would not compare equal to it.
        EXPECT_EQ(fields.refusals, c.refusal.isEmpty() ? QStringList() : QStringList { c.refusal })
            << label;
        EXPECT_EQ(Preferenze::getInt(Pref::DomandeQuiz), c.storedQuestions) << label;
        // The preference holds a float while the table holds a double, so the expected value is
        // narrowed first; 0.1 as a double differs from 0.1 as a float.
        EXPECT_FLOAT_EQ(Preferenze::getFloat(Pref::PuntiQuiz), float(c.storedPoints)) << label;
        EXPECT_EQ(Preferenze::getInt(Pref::TempoQuiz), c.storedMinutes) << label;
        // An accepted text stays as typed, such as " 80 " with its spaces or "0.5" with its point.
        // A replacement for the points is written with a comma, "0,1".
        EXPECT_EQ(fields.questions, QString::fromUtf8(c.shownQuestions)) << label;
        EXPECT_EQ(fields.points, QString::fromUtf8(c.shownPoints)) << label;
        EXPECT_EQ(fields.minutes, QString::fromUtf8(c.shownMinutes)) << label;
    }
}

TEST_F(Settings, ABatteryOfFiftyTakesASecondCloseToAccept)
{
    Fields fields;
    fields.questions = QStringLiteral("80");
    fields.points = QStringLiteral("0,1");
    fields.minutes = QStringLiteral("60");
    // 80 is within the range but above the battery's 50, so this close is refused and writes 50
    // into the field. The second close reads that 50 and accepts it without further typing.
    EXPECT_FALSE(salvaImpostazione(*state, fields, 50));
    EXPECT_EQ(fields.questions, QStringLiteral("50"));
    EXPECT_TRUE(salvaImpostazione(*state, fields, 50));
    // The accepted number has to reach the running state as well as the stored preference.
    EXPECT_EQ(state->NrDomandeQuiz, 50);
    EXPECT_EQ(Preferenze::getInt(Pref::DomandeQuiz), 50);
}

TEST_F(Settings, AStoredValueOutsideItsLimitsReadsAsTheDefault)
{
    struct Case {
        int questions;
        float points;
        int minutes;
        int readQuestions;
        float readPoints;
        int readMinutes;
    };
    // The lower limit for reading differs from the one for typing: a stored 5 is read back as 5,
    // since a battery of five questions closes at that size, while a typed 5 is refused against a
    // battery of 2000. A stored 301 reads as 80.
    const Case cases[] = {
        { 300, 10, 600, 300, 10, 600 }, // the highest accepted
        { 5, -2.5f, 1, 5, -2.5f, 1 }, // a small battery's own size, negative points
        { 0, 0, 0, 80, 0.1f, 60 },
        { 301, 10.5f, 601, 80, 0.1f, 60 },
        { -4, std::numeric_limits<float>::infinity(), -1, 80, 0.1f, 60 },
    };
    for (const Case &c : cases) {
        // Writing by bare name and reading through the Pref keys shows the limits at work on the
        // read. The names must match those behind the keys, or the read would miss the value just
        // written.
        Preferenze::plain().setInt(QStringLiteral("DomandeQuiz"), c.questions);
        Preferenze::plain().setFloat(QStringLiteral("PuntiQuiz"), c.points);
        Preferenze::plain().setInt(QStringLiteral("TempoQuiz"), c.minutes);
        EXPECT_EQ(Preferenze::getInt(Pref::DomandeQuiz), c.readQuestions) << c.questions;
        EXPECT_FLOAT_EQ(Preferenze::getFloat(Pref::PuntiQuiz), c.readPoints) << c.points;
        EXPECT_EQ(Preferenze::getInt(Pref::TempoQuiz), c.readMinutes) << c.minutes;
    }
}

TEST(DecimalText, ReadsCommaAndPointAndWritesTheItalianComma)
{
    EXPECT_EQ(mainmenu::readDecimal(QStringLiteral("0,25")), 0.25);
    EXPECT_EQ(mainmenu::readDecimal(QStringLiteral("0.25")), 0.25);
    // 1e999 is beyond the largest double, so it counts as no number, just as an empty text does.
    EXPECT_EQ(mainmenu::readDecimal(QStringLiteral("1e999")), std::nullopt);
    EXPECT_EQ(mainmenu::readDecimal(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(mainmenu::writeDecimal(0.1), QStringLiteral("0,1"));
    EXPECT_EQ(mainmenu::writeDecimal(2), QStringLiteral("2"));
    // 0.3 held as a float widens to about 0.3000000119, and those extra digits must not reach the
    // field.
    EXPECT_EQ(mainmenu::writeDecimal(float(0.3)), QStringLiteral("0,3"));
}

} // namespace
