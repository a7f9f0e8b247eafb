/*
 * Defines the end-of-quiz log category, with debug messages off by default.
 */
#include "quiz/end/EndLog.h"

Q_LOGGING_CATEGORY(lcQuizEnd, "boravia.quiz.end", QtInfoMsg)
