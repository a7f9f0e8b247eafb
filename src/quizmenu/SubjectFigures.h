#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace core {
class Connection;
}

namespace quizmenu {

// The statistics a subject row of the topic list carries.
struct SubjectFigures {
    int right = 0; // questions whose last answers were right (levels -1, -11, -111)
    int wrong = 0; // level -2
    int total = 0; // every question of the subject
    QString percentage; // right among all, "0%" for a subject without questions
    QString successRate; // right answers among those given in the stored exam simulations
};

// Right answers and answers given per subject over the stored simulations, one entry per
// subject of `materie` (GlobalGen.Materie's order). A row whose groups do not match the
// subjects one for one (stored while the battery had other subjects) is left out whole.
struct ExamResults {
    QList<int> right;
    QList<int> done;
};
ExamResults examResultsBySubject(core::Connection &battery, qsizetype subjects);

// The figures of the k-th subject of the list. Throws core::DbError.
SubjectFigures subjectFigures(core::Connection &battery, const QString &idMateria,
                              const ExamResults &exams, qsizetype k);

// part ÷ whole as a whole percentage in single precision, halves to even, with "%";
// "0%" when whole is 0.
QString percentLabel(int part, int whole);

} // namespace quizmenu
