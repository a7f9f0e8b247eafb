#pragma once

#include "Library.h"

#include <QList>
#include <QString>

namespace content {

// How far "always pick the longest answer" beats picking at random: where it does, the
// distractors give the key away by their length.
struct LengthCue {
    QString idMateria; // empty on the row of the whole content
    int questions = 0;
    double longest = 0; // expected share of right answers picking a longest answer at random
    double chance = 0; // mean of 1 / number of answers
};

// One row per subject with questions, in catalogue order, then the row of the whole content.
QList<LengthCue> lengthCue(const Library &library);

} // namespace content
