/*
 * Defines the quiz screen's logging category, which by default lets messages from info level
 * upwards through.
 */
#include "quiz/QuizLog.h"

Q_LOGGING_CATEGORY(lcQuiz, "boravia.quiz", QtInfoMsg)
