// The statistics a subject row shows.
#include "QuizMenuData.h"
#include "quizmenu/SubjectFigures.h"

using namespace quizmenu;

TEST(PercentLabel, WholePercentHalvesToEvenAndNothingOfNothing)
{
    struct Case {
        int part, whole;
        const char *label;
    };
    // Exact halves tell the rounding rule apart: 12.5 gives 12 and 37.5 gives 38, where rounding
    // halves up would give 13 for the first. A whole of 0 gives "0%" whatever the part, as in { 5,
    // 0 }.
    const Case cases[] = {
        { 0, 0, "0%" },   { 5, 0, "0%" },  { 0, 7, "0%" },  { 1, 8, "12%" }, // 12.5
        { 3, 8, "38%" },  { 1, 3, "33%" }, { 2, 3, "67%" }, { 7, 7, "100%" },
        { 1, 200, "0%" }, // 0.5
        { 3, 200, "2%" }, // 1.5
    };
    for (const Case &c : cases)
        EXPECT_EQ(percentLabel(c.part, c.whole), QLatin1String(c.label))
            << c.part << "/" << c.whole;
}

class Figures : public QuizMenuData { };

TEST_F(Figures, RightWrongAndTotalPerSubjectAndTheExamsThatMatchTheList)
{
    // Levels -1, -11 and -111 count as right and -2 as wrong; an empty level or 0 adds to the
    // total only. MAT thus has 3 right and 1 wrong of 6. GEO has no question here.
    writeBattery(QStringLiteral("9001"),
                 { { "MAT", -1 },
                   { "MAT", -11 },
                   { "MAT", -111 },
                   { "MAT", -2 },
                   { "MAT", {} },
                   { "MAT", 0 },
                   { "STO", -2 },
                   { "STO", {} } });
    // Each group is "right-done" for one subject, in list order: "3-4" means 3 right out of 4, not
    // 3 right and 4 wrong.
    const auto store = [&](const char *groups) {
        battery->execute(QStringLiteral("INSERT INTO STATISTICHE (data, puntiXGruppi) VALUES "
                                        "('2024/05/01 10:00:00', ?)"),
                         QLatin1String(groups));
    };
    store("3-4,1-2,0-0"); // three subjects: MAT, STO, GEO
    store("1-4,0-1,2-2");
    store("9-9,9-9"); // stored when the battery had two subjects: left out
    store("1-1,x,0-0"); // a group that is not two numbers: that subject only is left out

    const ExamResults exams = examResultsBySubject(*battery, 3);
    // MAT adds 3+1+1 right of 4+4+1 done. STO skips the "x" group and adds 1+0 of 2+1. GEO adds
    // 0+2+0 of 0+2+0.
    EXPECT_EQ(exams.right, (QList<int> { 5, 1, 2 }));
    EXPECT_EQ(exams.done, (QList<int> { 9, 3, 2 }));

    // The last argument is the subject's position in the exam lists and must match the order of
    // the stored groups.
    const SubjectFigures mat = subjectFigures(*battery, QStringLiteral("MAT"), exams, 0);
    EXPECT_EQ(mat.right, 3);
    EXPECT_EQ(mat.wrong, 1);
    EXPECT_EQ(mat.total, 6);
    EXPECT_EQ(mat.percentage, QStringLiteral("50%"));
    EXPECT_EQ(mat.successRate, QStringLiteral("56%")); // 5 of 9

    const SubjectFigures sto = subjectFigures(*battery, QStringLiteral("STO"), exams, 1);
    EXPECT_EQ(sto.right, 0);
    EXPECT_EQ(sto.wrong, 1);
    EXPECT_EQ(sto.total, 2);
    EXPECT_EQ(sto.percentage, QStringLiteral("0%"));
    EXPECT_EQ(sto.successRate, QStringLiteral("33%"));

    // The two rates are independent: GEO has no questions in the file, hence 0%, but 2 of 2 in the
    // exams, hence 100%.
    const SubjectFigures geo = subjectFigures(*battery, QStringLiteral("GEO"), exams, 2);
    EXPECT_EQ(geo.total, 0);
    EXPECT_EQ(geo.percentage, QStringLiteral("0%"));
    EXPECT_EQ(geo.successRate, QStringLiteral("100%"));

    // No stored exam has five groups, so all are left out. The lists still hold five zeros, which
    // keeps position 0 valid below.
    const ExamResults none = examResultsBySubject(*battery, 5);
    EXPECT_EQ(none.done, (QList<int> { 0, 0, 0, 0, 0 }));
    EXPECT_EQ(subjectFigures(*battery, QStringLiteral("MAT"), none, 0).successRate,
              QStringLiteral("0%"));
}
